{ error 2: Name Expected }
PROCEDURE P; BEGIN END; BEGIN P := 1 END.