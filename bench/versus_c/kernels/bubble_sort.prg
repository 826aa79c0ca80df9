{ Bubble sort of 64 words, filled in a scrambled order first. }
{ compare: A }
VAR A: ARRAYWORD[64];
    I, J, T: WORD;
BEGIN
  FOR I := 1 TO 64 DO A[I] := (I * 37 + 11) % 101;
  FOR I := 1 TO 63 DO
    FOR J := 1 TO 64 - I DO
      IF A[J] > A[J + 1] THEN
      BEGIN
        T := A[J];
        A[J] := A[J + 1];
        A[J + 1] := T
      END;
END.
