{ error 2: [ Expected }
VAR W: ARRAYWORD[5]; BEGIN W := 1 END.