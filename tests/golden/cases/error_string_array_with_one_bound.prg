{ error 2: , Expected }
VAR Q: ARRAYSTRING[3]; BEGIN END.