{ error 2: Duplicate identifier }
VAR A, B, A: WORD; BEGIN END.