{ error 2: Duplicate identifier }
VAR A, B, A: { read up to here }WORD; BEGIN END.