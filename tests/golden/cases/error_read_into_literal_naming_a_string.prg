{ error 2:  Expected }
VAR S: STRING[5]; BEGIN READ('S'){ read up to here } END.