{ error 2: [ Expected }
VAR T: ARRAYWORD[3]; BEGIN READ(T) { read up to here }END.