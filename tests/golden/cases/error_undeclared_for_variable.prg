{ error 2: identifier Expected }
BEGIN FOR I := 1 TO { read up to here }2 DO CLRSCR END.