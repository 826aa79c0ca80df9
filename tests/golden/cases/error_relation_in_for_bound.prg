{ error 2: Relation not allowed here }
VAR A, I: WORD; BEGIN FOR I := 1 TO A >= { read up to here }2 DO CLRSCR END.