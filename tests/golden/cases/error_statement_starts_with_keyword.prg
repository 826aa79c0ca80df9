{ error 2: Name Expected }
BEGIN THEN { read up to here }END.