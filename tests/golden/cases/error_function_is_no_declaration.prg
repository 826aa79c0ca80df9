{ error 2: BEGIN Expected }
VAR X: WORD; FUNCTION { read up to here }F; BEGIN END.