{ error 2: Name Expected }
VAR X: WORD; BEGIN IF X = 1 THEN X := 2 THEN { read up to here }END.