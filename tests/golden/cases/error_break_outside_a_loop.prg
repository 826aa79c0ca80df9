{ error 4: BREAK outside a loop }
PROCEDURE P;
BEGIN
  BREAK { read up to here }
END;
BEGIN WHILE 1 = 1 DO P END.