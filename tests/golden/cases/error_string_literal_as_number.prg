{ error 2: Error in expression }
VAR X: WORD; BEGIN X := 'A' { read up to here }END.