{ runs }
BEGIN
  WRITE('A')
END.
