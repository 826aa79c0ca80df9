{ error 2: [ Expected }
VAR S: STRING; BEGIN END.