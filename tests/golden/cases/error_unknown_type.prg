{ error 2: TYPE Expected }
VAR X: INTEGER; BEGIN END.