{ error 2: ; Expected }
VAR X: WORD BEGIN { read up to here }END.