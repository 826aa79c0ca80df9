{ error 2: identifier Expected }
BEGIN Y := 1 END.