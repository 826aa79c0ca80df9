{ error 2: Illegal variable type }
VAR X: WORD; PROCEDURE P; BEGIN END; BEGIN X := P; { read up to here }END.