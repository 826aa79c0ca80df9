{ error 2: ) Expected }
VAR X: WORD; BEGIN X := (1 + 2 END.{ read up to here }