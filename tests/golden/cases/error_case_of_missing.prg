{ error 3: OF Expected }
VAR A: WORD;
BEGIN CASE A 1 { read up to here }: A := 0 END END.