{ error 3: String exceeds line }
BEGIN
WRITE('abc{ read up to here }
');
END.