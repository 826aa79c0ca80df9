{ error 2: , Expected }
BEGIN WRITE(1 2) END.