{ error 2: Number too large }
VAR W: ARRAYWORD[65536]; BEGIN END.