{ error 3: Duplicate case label }
VAR A: WORD;
BEGIN CASE A OF 1, 2: A := 0; 3, 2: { read up to here }A := 1 END END.