{ error 2: Error in expression }
BEGIN WRITE() END.