{ runs }
BEGIN
  BORDER(7)
END.
