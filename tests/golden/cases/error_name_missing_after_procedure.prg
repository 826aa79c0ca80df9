{ error 2: Name Expected }
PROCEDURE ; BEGIN END; BEGIN END.