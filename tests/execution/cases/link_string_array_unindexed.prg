{ runs }
VAR A: ARRAYSTRING[2, 3]; S: STRING[3];
BEGIN
  A := 'A';
  S := A
END.
