{ runs }
VAR A: ARRAYSTRING[2, 3];
BEGIN
  A[2] := 'A'
END.
