{ error 2: Name Expected }
BEGIN 5 END.