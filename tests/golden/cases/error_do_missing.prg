{ error 2: DO Expected }
VAR X: WORD; BEGIN WHILE X = 1 X := 2 END.