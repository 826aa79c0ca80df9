{ One- and two-dimensional word and byte arrays: indices from 1, elements laid out row
  by row, byte elements keeping only the low byte. }
{ word _SUM: 1100 }
{ word _CORNER: 34 }
{ word _BSUM: 21 }
{ byte _LAST: 44 }
{ screen 0: 100 200 300 400 }
{ screen 1: 11 12 13 14 21 22 23 24 31 32 33 34 }
{ screen 2: 1 2 3 4 5 6 }
VAR A: ARRAYWORD[4];
    M: ARRAYWORD[3, 4];
    B: ARRAYBYTE[6];
    G: ARRAYBYTE[2, 3];
    I, J, SUM, CORNER, BSUM: WORD;
    LAST: BYTE;
BEGIN
  CLRSCR;
  FOR I := 1 TO 4 DO A[I] := I * 100;
  SUM := 0;
  FOR I := 1 TO 4 DO BEGIN SUM := SUM + A[I]; WRITE(A[I], ' ') END;
  SUM := SUM + A[1 + 0];
  WRITELN;
  FOR I := 1 TO 3 DO
    FOR J := 1 TO 4 DO M[I, J] := I * 10 + J;
  FOR I := 1 TO 3 DO
    FOR J := 1 TO 4 DO WRITE(M[I, J], ' ');
  CORNER := M[3, 4];
  WRITELN;
  FOR I := 1 TO 6 DO B[I] := I;
  BSUM := 0;
  FOR I := 1 TO 6 DO BEGIN BSUM := BSUM + B[I]; WRITE(B[I], ' ') END;
  G[2, 3] := 300;
  LAST := G[2, 3]
END.
