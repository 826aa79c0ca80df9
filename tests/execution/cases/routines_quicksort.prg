{ A recursive quicksort over an ARRAYWORD passed as a VAR parameter, with locals that each
  activation keeps. }
{ screen 0: 0 1 2 3 5 8 13 21 34 55 89 144 }
{ word _SORTED: 1 }
VAR A: ARRAYWORD[12]; I, SORTED: WORD;
PROCEDURE SORT(VAR T: ARRAYWORD[12]; L, R: WORD);
VAR I, J, PIVOT, W: WORD;
BEGIN
  I := L; J := R; PIVOT := T[(L + R) / 2];
  REPEAT
    WHILE T[I] < PIVOT DO I := I + 1;
    WHILE PIVOT < T[J] DO J := J - 1;
    IF I <= J THEN
    BEGIN
      W := T[I]; T[I] := T[J]; T[J] := W;
      I := I + 1; J := J - 1
    END;
  UNTIL I > J;
  IF L < J THEN SORT(T, L, J);
  IF I < R THEN SORT(T, I, R)
END;
BEGIN
  CLRSCR;
  A[1] := 55; A[2] := 3; A[3] := 144; A[4] := 0; A[5] := 21; A[6] := 1;
  A[7] := 89; A[8] := 8; A[9] := 2; A[10] := 34; A[11] := 13; A[12] := 5;
  SORT(A, 1, 12);
  SORTED := 1;
  FOR I := 1 TO 12 DO
  BEGIN
    WRITE(A[I], ' ');
    IF I < 12 THEN IF A[I] > A[I + 1] THEN SORTED := 0;
  END
END.
