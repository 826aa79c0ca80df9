{ error 2: identifier Expected }
BEGIN Y := { read up to here }1 END.