{ runs }
BEGIN
  WRITELN
END.
