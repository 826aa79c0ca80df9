{ The first and last index of every dimension pass the checks of a --checks build, as a
  procedure call does while the stack has room: the same results as the plain build. }
{ word _SUM: 1111 }
{ word _CORNER: 44 }
{ byte _LAST: 200 }
{ word _DEPTH: 100 }
{ screen 0: A ZZ 4 }
{ screen 1: YZZ }
VAR A: ARRAYWORD[5];
    M: ARRAYWORD[3, 4];
    B: ARRAYBYTE[2, 300];
    Z: ARRAYSTRING[3, 2];
    S: STRING[4];
    SUM, CORNER, DEPTH: WORD;
    LAST: BYTE;

PROCEDURE Deeper;
BEGIN
  DEPTH := DEPTH + 1;
  IF DEPTH < 100 THEN Deeper;
END;

BEGIN
  CLRSCR;
  A[1] := 1; A[5] := 10;
  M[1, 1] := 100; M[3, 4] := 1000;
  SUM := A[1] + A[5] + M[1, 1] + M[3, 4];
  CORNER := M[3, 4] / 25 + M[1, 1] / 25;
  B[1, 1] := 100; B[2, 300] := 200;
  LAST := B[2, 300];
  Z[1] := 'A'; Z[3] := 'ZZ';
  WRITELN(Z[1], ' ', Z[3], ' ', 4);
  S := 'Y' + Z[3];
  WRITE(S);
  Deeper
END.
