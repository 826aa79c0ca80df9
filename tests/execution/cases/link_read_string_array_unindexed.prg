{ runs }
{ keys: A<ENTER> }
VAR A: ARRAYSTRING[2, 3];
BEGIN
  READ(A)
END.
