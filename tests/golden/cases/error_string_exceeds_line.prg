{ error 3: String exceeds line }
BEGIN
WRITE('abc
');
END.