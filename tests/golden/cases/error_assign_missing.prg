{ error 2: := Expected }
VAR X: WORD; BEGIN X = { read up to here }1 END.