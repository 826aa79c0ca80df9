{ error 2: Number too large }
VAR Q: ARRAYSTRING[3, 65535]{ read up to here }; BEGIN END.