{ Counts where a four-byte pattern occurs in 1200 pseudo-random bytes of 0..3. }
{ compare: FOUND }
VAR T: ARRAYBYTE[1200];
    P: ARRAYBYTE[4];
    I, K, X, M, FOUND: WORD;
BEGIN
  X := 7;
  FOR I := 1 TO 1200 DO
  BEGIN
    X := X * 75 + 74;
    T[I] := X / 16384
  END;
  P[1] := 1; P[2] := 3; P[3] := 0; P[4] := 2;
  FOUND := 0;
  FOR I := 1 TO 1197 DO
  BEGIN
    K := 1;
    M := 1;
    WHILE K <= 4 DO
    BEGIN
      IF T[I + K - 1] <> P[K] THEN
      BEGIN
        M := 0;
        K := 4
      END;
      K := K + 1
    END;
    FOUND := FOUND + M
  END;
END.
