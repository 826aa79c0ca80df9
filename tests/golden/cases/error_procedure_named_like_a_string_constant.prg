{ error 2: Reserved identifier }
PROCEDURE STR007; BEGIN END; BEGIN END.