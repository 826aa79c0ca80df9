{ error 3: Relation not allowed here }
VAR A, B: WORD;
BEGIN A := A AND { read up to here }B END.