{ The Fibonacci numbers below 20000, 400 times over: their count and their sum. }
{ compare: N S }
VAR R, A, B, K, N, S: WORD;
BEGIN
  N := 0;
  S := 0;
  FOR R := 1 TO 400 DO
  BEGIN
    A := 0;
    K := 1;
    WHILE K < 20000 DO
    BEGIN
      B := A + K;
      A := K;
      K := B;
      N := N + 1;
      S := S + A
    END
  END;
END.
