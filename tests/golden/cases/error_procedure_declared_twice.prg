{ error 4: Duplicate identifier }
PROCEDURE P; BEGIN END;
PROCEDURE P
; BEGIN END; BEGIN END.