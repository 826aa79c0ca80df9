{ A recursive quicksort of 200 words, the array passed as a VAR parameter; the words come
  from a linear congruential sequence. }
{ compare: A }
VAR A: ARRAYWORD[200]; I, X: WORD;
PROCEDURE SORT(VAR T: ARRAYWORD[200]; L, R: WORD);
VAR I, J, P, W: WORD;
BEGIN
  I := L; J := R; P := T[(L + R) / 2];
  REPEAT
    WHILE T[I] < P DO I := I + 1;
    WHILE P < T[J] DO J := J - 1;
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
  X := 1;
  FOR I := 1 TO 200 DO
  BEGIN
    X := X * 25173 + 13849;
    A[I] := X
  END;
  SORT(A, 1, 200)
END.
