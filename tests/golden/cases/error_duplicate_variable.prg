{ error 3: Duplicate identifier }
VAR A: WORD;
  a: BYTE; BEGIN END.