{ error 2: Uncompatible type }
VAR S: STRING[5]; N: WORD; BEGIN S := 'a' + N END.{ read up to here }