{ runs }
{ keys: 1<ENTER> }
VAR B: BYTE;
BEGIN
  READ(B)
END.
