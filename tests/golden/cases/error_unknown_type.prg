{ error 2: TYPE Expected }
VAR X: INTEGER; { read up to here }BEGIN END.