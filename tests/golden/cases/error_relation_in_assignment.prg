{ error 2: Relation not allowed here }
VAR A, X: WORD; BEGIN X := A < { read up to here }1 END.