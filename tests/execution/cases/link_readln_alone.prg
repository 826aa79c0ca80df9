{ runs }
BEGIN
  READLN
END.
