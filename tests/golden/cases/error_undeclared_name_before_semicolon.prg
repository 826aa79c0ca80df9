{ error 3: identifier Expected }
BEGIN
  Y;
END.