{ error 3: Relation not allowed here }
VAR A: WORD;
BEGIN A := NOT { read up to here }A END.