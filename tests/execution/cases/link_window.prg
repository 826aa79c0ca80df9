{ runs }
BEGIN
  WINDOW(1, 2, 3, 4)
END.
