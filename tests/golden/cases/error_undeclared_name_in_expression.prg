{ error 2: identifier Expected }
VAR X: WORD; BEGIN X := Y END.{ read up to here }