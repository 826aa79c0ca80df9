{ Sum of 1..10000 in a FOR loop, wrapping at 65536. }
{ compare: S I }
VAR S, I: WORD;
BEGIN
  S := 0;
  FOR I := 1 TO 10000 DO S := S + I
END.
