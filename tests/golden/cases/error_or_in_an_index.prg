{ error 3: Relation not allowed here }
VAR A: WORD; T: ARRAYWORD[2];
BEGIN IF T[A OR { read up to here }1] = 1 THEN A := 1; END.