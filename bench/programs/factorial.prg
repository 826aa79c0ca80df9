{ 100! in full: long multiplication on an array of decimal digits. }
VAR D: ARRAYBYTE[200];
    LEN, I, K, CARRY, X: WORD;
BEGIN
  D[1] := 1;
  LEN := 1;
  FOR I := 2 TO 100 DO
  BEGIN
    CARRY := 0;
    FOR K := 1 TO LEN DO
    BEGIN
      X := D[K] * I + CARRY;
      D[K] := X % 10;
      CARRY := X / 10
    END;
    WHILE CARRY > 0 DO
    BEGIN
      LEN := LEN + 1;
      D[LEN] := CARRY % 10;
      CARRY := CARRY / 10
    END
  END;
  FOR K := 1 TO LEN DO WRITE(D[LEN + 1 - K]);
  WRITELN
END.
