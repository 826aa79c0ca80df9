{ The sieve of Eratosthenes up to 2000, counting the primes. }
{ compare: COUNT }
VAR F: ARRAYBYTE[2000];
    I, J, COUNT: WORD;
BEGIN
  FOR I := 2 TO 2000 DO F[I] := 1;
  COUNT := 0;
  FOR I := 2 TO 2000 DO
    IF F[I] = 1 THEN
    BEGIN
      COUNT := COUNT + 1;
      J := I + I;
      WHILE J <= 2000 DO
      BEGIN
        F[J] := 0;
        J := J + I
      END
    END;
END.
