{ error 2: Name Expected }
BEGIN FOR 1 := 1 TO 2 DO CLRSCR END.