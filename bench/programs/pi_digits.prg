{ The first 40 digits of pi by the spigot of Rabinowitz and Wagon: a word array of 134
  remainders, divided through once per digit. }
VAR A: ARRAYWORD[140];
    I, J, K, Q, X, NINES, PREDIGIT, N, LEN: WORD;
BEGIN
  N := 40;
  LEN := (N * 10) / 3 + 1;
  FOR J := 1 TO LEN DO A[J] := 2;
  NINES := 0;
  PREDIGIT := 0;
  FOR J := 1 TO N DO
  BEGIN
    Q := 0;
    I := LEN;
    WHILE I > 0 DO
    BEGIN
      X := 10 * A[I] + Q * I;
      A[I] := X % (2 * I - 1);
      Q := X / (2 * I - 1);
      I := I - 1
    END;
    A[1] := Q % 10;
    Q := Q / 10;
    IF Q = 9 THEN NINES := NINES + 1
    ELSE IF Q = 10 THEN
    BEGIN
      WRITE(PREDIGIT + 1);
      FOR K := 1 TO NINES DO WRITE(0);
      PREDIGIT := 0;
      NINES := 0
    END
    ELSE
    BEGIN
      IF J > 1 THEN WRITE(PREDIGIT);
      PREDIGIT := Q;
      IF NINES <> 0 THEN
      BEGIN
        FOR K := 1 TO NINES DO WRITE(9);
        NINES := 0
      END
    END
  END;
  WRITELN(PREDIGIT)
END.
