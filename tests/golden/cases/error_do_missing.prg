{ error 2: DO Expected }
VAR X: WORD; BEGIN WHILE X = 1 X { read up to here }:= 2 END.