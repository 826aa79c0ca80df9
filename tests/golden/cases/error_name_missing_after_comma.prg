{ error 2: Name Expected }
VAR X, : WORD; BEGIN END.