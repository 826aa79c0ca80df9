{ CRC-16 (polynomial $1021, start $FFFF) of 512 bytes, bit by bit with / and %. }
{ compare: CRC }
VAR I, K, D, T, X, CRC: WORD;
BEGIN
  CRC := 65535;
  X := 1;
  FOR I := 1 TO 512 DO
  BEGIN
    X := X * 109 + 89;
    D := X / 256;
    FOR K := 1 TO 8 DO
    BEGIN
      T := CRC;
      CRC := CRC * 2;
      IF (T / 32768) <> (D / 128) THEN
      BEGIN
        CRC := CRC + 1;
        IF (CRC / 32) % 2 = 0 THEN CRC := CRC + 32 ELSE CRC := CRC - 32;
        IF (CRC / 4096) % 2 = 0 THEN CRC := CRC + 4096 ELSE CRC := CRC - 4096
      END;
      D := (D * 2) % 256
    END
  END;
END.
