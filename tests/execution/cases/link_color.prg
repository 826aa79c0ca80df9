{ runs }
BEGIN
  COLOR(7)
END.
