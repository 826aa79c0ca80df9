{ The product of two 8 x 8 word matrices, four times over. }
{ compare: C }
VAR A, B, C: ARRAYWORD[8, 8];
    R, I, J, K, S: WORD;
BEGIN
  FOR I := 1 TO 8 DO
    FOR J := 1 TO 8 DO
    BEGIN
      A[I, J] := I * 3 + J;
      B[I, J] := (I * J) % 7 + 1
    END;
  FOR R := 1 TO 4 DO
    FOR I := 1 TO 8 DO
      FOR J := 1 TO 8 DO
      BEGIN
        S := R;
        FOR K := 1 TO 8 DO S := S + A[I, K] * B[K, J];
        C[I, J] := S
      END;
END.
