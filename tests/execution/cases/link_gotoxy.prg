{ runs }
BEGIN
  GOTOXY(1, 2)
END.
