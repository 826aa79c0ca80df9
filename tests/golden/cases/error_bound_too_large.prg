{ error 2: Number too large }
VAR W: ARRAYWORD[65536]{ read up to here }; BEGIN END.