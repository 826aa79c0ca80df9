{ error 2: [ Expected }
VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T + { read up to here }1 END.