{ error 2: : Expected }
VAR X WORD;{ read up to here } BEGIN END.