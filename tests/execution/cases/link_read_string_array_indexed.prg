{ runs }
{ keys: A<ENTER> }
VAR A: ARRAYSTRING[2, 3];
BEGIN
  READ(A[1])
END.
