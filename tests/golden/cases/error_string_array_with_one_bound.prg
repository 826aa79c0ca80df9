{ error 2: , Expected }
VAR Q: ARRAYSTRING[3];{ read up to here } BEGIN END.