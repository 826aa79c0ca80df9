{ error 2: ( Expected }
BEGIN COLOR 1 END.