{ A procedure with two WORD value parameters and a local, called 2000 times in a loop: it
  adds a point's coordinates into a sum and a checksum. }
{ compare: S C }
VAR I, S, C: WORD;
PROCEDURE ADDPOINT(X, Y: WORD);
VAR T: WORD;
BEGIN
  T := X + Y;
  S := S + T;
  C := C + X
END;
BEGIN
  S := 0;
  C := 0;
  FOR I := 1 TO 2000 DO ADDPOINT(I, 7)
END.
