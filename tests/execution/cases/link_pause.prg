{ runs }
BEGIN
  PAUSE(1)
END.
