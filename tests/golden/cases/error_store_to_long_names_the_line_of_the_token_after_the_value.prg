{ error 5: Illegal variable type }
VAR L: LONG; BEGIN
L := 1

END.{ read up to here }