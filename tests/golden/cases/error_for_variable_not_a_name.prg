{ error 2: Name Expected }
BEGIN FOR 1 { read up to here }:= 1 TO 2 DO CLRSCR END.