{ error 2: Duplicate identifier }
PROCEDURE P; BEGIN END; VAR X, P: BYTE; BEGIN END.