{ runs }
VAR X: WORD;
BEGIN
  X := X / 3
END.
