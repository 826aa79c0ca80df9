{ error 2: Name Expected }
PROCEDURE P; BEGIN END; BEGIN P := { read up to here }1 END.