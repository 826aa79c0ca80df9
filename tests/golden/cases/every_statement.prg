PROGRAM Demo;
(* every statement, declaration and type *)
VAR N, M: WORD; B: byte;
    L: long;	V: Void;
    S: STRING[10]; W: ARRAYWORD[5];
VAR G: ARRAYWORD[3, 4]; A: ARRAYBYTE[8];
    H: ARRAYBYTE[2, $3]; Q: ARRAYSTRING[3, 10];
PROCEDURE Show;
BEGIN
  WRITE('Hi, ', N, S + 'x');
  WRITELN
END;
;
BEGIN
  N := 2 + 3 * 4; M := -N / 3 % 2;
  W[1] := N - 1; G[2, 3] := W[1];
  A[N] := H[1, 2]; B := A[2];
  S := 'Ab' + S; Q[2] := S + Q[1];
  IF N = M THEN Show ELSE BEGIN CLRSCR; COLOR(7) END;
  IF N >= M THEN BORDER(1);
  WHILE N < 10 DO N := N + 1;
  REPEAT N := N - 1; UNTIL N <= M;
  { a byte loop variable }
  FOR B := 1 TO 3 DO IF N > B THEN READ(B, S, Q[1]);
  FOR N := 0 TO M DO GOTOXY(N, 2);
  WINDOW(0, 1, 32, 20); PAUSE(50);
  IF N <> 0 THEN READLN(S); WRITELN(Q[2])
END.
