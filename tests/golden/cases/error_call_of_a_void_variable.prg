{ error 4: Illegal variable type }
VAR V: VOID; BEGIN
  CLRSCR;
  V{ read up to here }
END.