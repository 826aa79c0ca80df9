{ error 2: : Expected }
VAR X WORD; BEGIN END.