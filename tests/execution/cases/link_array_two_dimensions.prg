{ runs }
VAR M: ARRAYBYTE[2, 2]; W: ARRAYWORD[2, 2];
BEGIN
  M[2, 1] := W[1, 2]
END.
