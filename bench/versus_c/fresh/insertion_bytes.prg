{ Insertion sort of 300 pseudo-random bytes behind a sentinel 0, then a checksum. }
{ compare: S }
VAR A: ARRAYBYTE[301];
    I, J, V, X, S: WORD;
BEGIN
  A[1] := 0;
  X := 1;
  FOR I := 2 TO 301 DO
  BEGIN
    X := X * 221 + 53;
    A[I] := X / 256 % 255 + 1
  END;
  FOR I := 3 TO 301 DO
  BEGIN
    V := A[I];
    J := I;
    WHILE A[J - 1] > V DO
    BEGIN
      A[J] := A[J - 1];
      J := J - 1
    END;
    A[J] := V
  END;
  S := 0;
  FOR I := 1 TO 301 DO S := S + A[I] * I;
END.
