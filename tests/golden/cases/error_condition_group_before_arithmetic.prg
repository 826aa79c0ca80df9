{ error 3: Uncompatible type }
VAR A: WORD;
BEGIN IF (A = 1 OR A = 2) + { read up to here }1 THEN A := 0; END.