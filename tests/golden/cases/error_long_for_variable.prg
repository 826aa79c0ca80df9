{ error 2: Uncompatible type }
VAR L: LONG; BEGIN FOR L := { read up to here }1 TO 2 DO CLRSCR END.