{ error 2: identifier Expected }
BEGIN FOR I := 1 TO 2 DO CLRSCR END.