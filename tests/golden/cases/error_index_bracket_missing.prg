{ error 2: [ Expected }
VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T + 1 END.