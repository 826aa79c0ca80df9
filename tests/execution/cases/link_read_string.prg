{ runs }
{ keys: A<ENTER> }
VAR S: STRING[3];
BEGIN
  READ(S)
END.
