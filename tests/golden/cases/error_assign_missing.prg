{ error 2: := Expected }
VAR X: WORD; BEGIN X = 1 END.