{ runs }
BEGIN
  WRITE(1)
END.
