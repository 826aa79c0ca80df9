{ error 2: THEN Expected }
VAR X: WORD; BEGIN IF 1 = 1 X := 1; END.