{ A program that never returns must still be running at the time limit. }
{ timeout }
{ border: 1 }
BEGIN
  WHILE 1 DO BORDER(1)
END.
