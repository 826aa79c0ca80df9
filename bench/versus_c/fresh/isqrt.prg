{ Newton's integer square root of 1500 numbers up to 63000, the roots summed. }
{ compare: S }
VAR K, N, X, Y, S: WORD;
BEGIN
  S := 0;
  FOR K := 1 TO 1500 DO
  BEGIN
    N := K * 42;
    X := N;
    Y := (X + 1) / 2;
    WHILE Y < X DO
    BEGIN
      X := Y;
      Y := (X + N / X) / 2
    END;
    S := S + X
  END;
END.
