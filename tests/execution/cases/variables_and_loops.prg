{ Assignments and a FOR loop, with no library routine: the loop variable ends one past its limit. }
{ word _SUM: 55 }
{ word _I: 11 }
{ word Lim_I: 10 }
{ word _W: 0 }
{ byte _B: 200 }
{ border: 5 }
VAR I, SUM, W: WORD;
    B: BYTE;
BEGIN
  SUM := 0;
  FOR I := 1 TO 10 DO SUM := SUM + I;
  W := 65535;
  W := W + 1;
  B := 200;
  BORDER(B - 195)
END.
