{ error 2: TO Expected }
VAR I: WORD; BEGIN FOR I := 1 DO { read up to here }CLRSCR END.