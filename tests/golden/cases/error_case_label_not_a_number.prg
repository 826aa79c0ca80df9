{ error 3: Number Expected }
VAR A: WORD;
BEGIN CASE A OF A:{ read up to here } A := 0 END END.