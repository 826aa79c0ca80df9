{ error 4: Name Expected }
BEGIN { one
two }
 5 { read up to here }END.