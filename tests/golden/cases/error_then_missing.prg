{ error 2: THEN Expected }
VAR X: WORD; BEGIN IF 1 = 1 X { read up to here }:= 1; END.