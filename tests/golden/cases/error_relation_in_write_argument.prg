{ error 2: Relation not allowed here }
VAR A: WORD; BEGIN IF A > 1 THEN WRITE(A = { read up to here }1); END.