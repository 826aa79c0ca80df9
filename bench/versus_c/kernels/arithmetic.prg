{ A multiplication by a constant and a division in every pass. }
{ compare: S I }
VAR S, I: WORD;
BEGIN
  S := 0;
  FOR I := 1 TO 2000 DO S := S + I * 3 + (I / 7)
END.
