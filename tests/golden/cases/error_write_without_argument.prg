{ error 2: Error in expression }
BEGIN WRITE() { read up to here }END.