VAR I: WORD;
BEGIN
  I := ;
END.
