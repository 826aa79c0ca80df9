{ error 2: [ Expected }
VAR S: STRING; { read up to here }BEGIN END.