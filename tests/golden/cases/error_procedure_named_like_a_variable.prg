{ error 2: Duplicate identifier }
VAR P: WORD; PROCEDURE P; BEGIN END; BEGIN END.