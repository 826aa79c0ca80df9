{ FOR loops up to numbers: across a byte's edge, one with a loop over the same variable
  inside (whose limit the outer loop then reads), and one whose body calls a procedure
  that runs such a loop. }
{ word _A: 2805 }
{ word _B: 501 }
{ word _C: 3 }
{ word _I: 5 }
{ word Lim_I: 3 }
VAR I, A, B, C: WORD;

PROCEDURE P;
BEGIN
  FOR I := 1 TO 3 DO C := C + 1
END;

BEGIN
  A := 0;
  FOR I := 250 TO 260 DO A := A + I;
  B := 0;
  FOR I := 1 TO 10 DO
  BEGIN
    B := B + 1;
    FOR I := 1 TO 5 DO B := B + 100
  END;
  C := 0;
  FOR I := 1 TO 10 DO P
END.
