{ error 2: Name Expected }
PROGRAM 1;{ read up to here } BEGIN END.