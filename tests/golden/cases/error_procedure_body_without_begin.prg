{ error 2: BEGIN Expected }
PROCEDURE P; CLRSCR;{ read up to here } BEGIN END.