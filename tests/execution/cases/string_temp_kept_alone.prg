{ A call in the index of a string built in place keeps string_temp around it, and links }
{ string_temp although nothing else of the program needs it. }
{ screen 0: 1 }
VAR S: STRING[5]; T: ARRAYSTRING[2, 3];
FUNCTION F(K: WORD): WORD; BEGIN F := K END;
BEGIN
  CLRSCR;
  S := T[F(1)];
  WRITE(LENGTH(S) + 1)
END.
