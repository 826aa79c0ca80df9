{ runs }
VAR S: STRING[3];
BEGIN
  WRITE(S + 'A')
END.
