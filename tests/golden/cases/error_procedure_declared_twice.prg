{ error 4: Duplicate identifier }
PROCEDURE P; BEGIN END;
PROCEDURE P
; { read up to here }BEGIN END; BEGIN END.