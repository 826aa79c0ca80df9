{ error 3: CONTINUE outside a loop }
VAR I: WORD;
BEGIN FOR I := 1 TO 2 DO I := 3; CONTINUE { read up to here }END.