{ error 2: , Expected }
BEGIN WRITE(1 2){ read up to here } END.