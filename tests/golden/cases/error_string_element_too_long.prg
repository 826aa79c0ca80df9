{ error 2: Number too large }
VAR Q: ARRAYSTRING[3, 65535]; BEGIN END.