{ error 3: Duplicate identifier }
VAR A: WORD;
  a: { read up to here }BYTE; BEGIN END.