{ error 2: Illegal variable type }
VAR L: LONG; BEGIN FOR L := 1 TO { read up to here }2 DO CLRSCR END.