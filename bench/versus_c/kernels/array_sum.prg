{ A one-dimensional array filled, then summed from the back. }
{ compare: A S I }
VAR A: ARRAYWORD[500];
    S, I: WORD;
BEGIN
  FOR I := 1 TO 500 DO A[I] := I;
  S := 0;
  I := 500;
  WHILE I > 0 DO
  BEGIN
    S := S + A[I];
    I := I - 1
  END
END.
