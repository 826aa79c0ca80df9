{ error 2: identifier Expected }
VAR X: WORD; BEGIN X := 1 { a { b } c } { read up to here }END.