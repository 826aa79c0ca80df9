{ error 2: Relation not allowed here }
VAR A, X: WORD; BEGIN X := A < 1 END.