{ error 2: [ Expected }
VAR T: ARRAYWORD[3]; BEGIN READ(T) END.