{ runs }
VAR S: STRING[3];
BEGIN
  S := 'A' + S
END.
