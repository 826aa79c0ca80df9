{ error 2: Invalid string expression }
VAR S: STRING[5]; BEGIN WRITE(S + 1){ read up to here } END.