{ error 2: ( Expected }
BEGIN COLOR 1 { read up to here }END.