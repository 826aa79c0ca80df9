{ error 2: [ Expected }
VAR W: ARRAYWORD[5]; BEGIN W := { read up to here }1 END.