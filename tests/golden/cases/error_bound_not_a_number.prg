{ error 2:  Expected }
VAR S: STRING[X]; BEGIN END.