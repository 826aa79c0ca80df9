{ error 2: : Expected }
VAR X: WORD; FUNCTION F; { read up to here }BEGIN END; BEGIN END.