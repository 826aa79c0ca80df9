{ runs }
BEGIN
END.
