{ runs }
{ keys: A<ENTER>B<ENTER>C<ENTER>1<ENTER> }
VAR S: STRING[3]; A: ARRAYSTRING[2, 3]; B: BYTE; M: ARRAYWORD[2, 2]; X: WORD;
BEGIN
  CLRSCR; COLOR(7); BORDER(7); GOTOXY(1, 2); WINDOW(1, 2, 30, 4); PAUSE(1);
  READ(S); READLN(A[1]); READ(A); READLN(B);
  S := S + 'A'; A[2] := S; A := 'B';
  X := M[1, 2] * 3 / 2 % 5;
  WRITE(S, A[1], A, 'X', X); WRITELN
END.
