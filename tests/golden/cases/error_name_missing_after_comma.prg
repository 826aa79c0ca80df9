{ error 2: Name Expected }
VAR X, : { read up to here }WORD; BEGIN END.