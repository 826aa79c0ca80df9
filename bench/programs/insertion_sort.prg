{ Insertion sort of 300 pseudo-random words. }
VAR A: ARRAYWORD[300];
    I, J, V, SEED, GOING: WORD;
BEGIN
  SEED := 12345;
  FOR I := 1 TO 300 DO
  BEGIN
    SEED := SEED * 25173 + 13849;
    A[I] := SEED
  END;
  FOR I := 2 TO 300 DO
  BEGIN
    V := A[I];
    J := I;
    GOING := 1;
    WHILE GOING = 1 DO
      IF J = 1 THEN GOING := 0
      ELSE IF A[J - 1] > V THEN
      BEGIN
        A[J] := A[J - 1];
        J := J - 1
      END
      ELSE GOING := 0;
    A[J] := V
  END;
  WRITELN(A[1], ' ', A[150], ' ', A[300])
END.
