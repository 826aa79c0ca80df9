{ error 2: TO Expected }
VAR I: WORD; BEGIN FOR I := 1 DO CLRSCR END.