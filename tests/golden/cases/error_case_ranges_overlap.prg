{ error 4: Duplicate case label }
VAR A: WORD;
BEGIN CASE A OF 1..5: A := 0;
  7, 5..9: { read up to here }A := 1 END END.