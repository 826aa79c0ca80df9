{ error 2: Duplicate identifier }
PROCEDURE P; BEGIN END; VAR X, P: { read up to here }BYTE; BEGIN END.