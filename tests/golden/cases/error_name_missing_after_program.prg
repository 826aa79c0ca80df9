{ error 2: Name Expected }
PROGRAM 1; BEGIN END.