{ error 2: Error in expression }
VAR X: WORD; BEGIN X := X - -X{ read up to here } END.