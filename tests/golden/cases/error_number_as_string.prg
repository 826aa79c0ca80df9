{ error 2: Invalid string expression }
VAR S: STRING[5]; BEGIN S := 5 { read up to here }END.