{ WRITELN of 1..200: the 64-column library, scrolling. }
{ compare: I }
VAR I: WORD;
BEGIN
  FOR I := 1 TO 200 DO WRITELN(I)
END.
