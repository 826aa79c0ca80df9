{ border: 2 }
BEGIN
  BORDER(2)
END.
