{ error 2:  Expected }
VAR S: STRING[X]{ read up to here }; BEGIN END.