{ Counts the primes up to 3000 by trial division. }
{ compare: C }
VAR N, D, P, C: WORD;
BEGIN
  C := 0;
  FOR N := 2 TO 3000 DO
  BEGIN
    P := 1;
    D := 2;
    WHILE D * D <= N DO
      IF N % D = 0 THEN
      BEGIN
        P := 0;
        D := 1000
      END
      ELSE D := D + 1;
    C := C + P
  END;
END.
