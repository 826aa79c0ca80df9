{ The primes below 8000 by the sieve of Eratosthenes, three times over. }
VAR F: ARRAYBYTE[8000];
    I, J, N, COUNT, ROUND: WORD;
BEGIN
  N := 8000;
  FOR ROUND := 1 TO 3 DO
  BEGIN
    FOR I := 1 TO N DO F[I] := 1;
    COUNT := 0;
    FOR I := 2 TO N DO
      IF F[I] = 1 THEN
      BEGIN
        COUNT := COUNT + 1;
        J := I + I;
        WHILE J <= N DO
        BEGIN
          F[J] := 0;
          J := J + I
        END
      END;
  END;
  WRITELN('PRIMES BELOW 8000: ', COUNT)
END.
