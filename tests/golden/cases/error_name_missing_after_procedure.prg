{ error 2: Name Expected }
PROCEDURE ; { read up to here }BEGIN END; BEGIN END.