{ error 2: Name Expected }
BEGIN 5 { read up to here }END.