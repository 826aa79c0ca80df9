{ error 3: identifier Expected }
BEGIN
  Y;{ read up to here }
END.