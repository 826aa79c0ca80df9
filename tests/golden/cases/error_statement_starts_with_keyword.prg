{ error 2: Name Expected }
BEGIN THEN END.