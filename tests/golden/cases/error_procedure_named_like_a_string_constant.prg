{ error 2: Reserved identifier }
PROCEDURE STR007; { read up to here }BEGIN END; BEGIN END.