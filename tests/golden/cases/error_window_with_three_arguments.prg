{ error 2: , Expected }
BEGIN WINDOW(1, 2, 3) { read up to here }END.