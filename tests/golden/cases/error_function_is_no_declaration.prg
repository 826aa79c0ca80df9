{ error 2: BEGIN Expected }
VAR X: WORD; FUNCTION F; BEGIN END.