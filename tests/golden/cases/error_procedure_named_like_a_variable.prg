{ error 2: Duplicate identifier }
VAR P: WORD; PROCEDURE P; { read up to here }BEGIN END; BEGIN END.