{ runs }
BEGIN
  CLRSCR
END.
