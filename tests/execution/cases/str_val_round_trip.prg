{ STR and VAL undo each other over a table of numbers, blanks around them allowed; VAL
  reads $ hexadecimal of either case and refuses what is no number. }
{ word _BAD: 0 }
{ word _HEX: 65535 }
{ word _SMALL: 255 }
{ word _REFUSED: 5 }
VAR V: ARRAYWORD[8]; T: STRING[8]; I, BAD, HEX, SMALL, REFUSED: WORD;
BEGIN
  V[1] := 0; V[2] := 1; V[3] := 9; V[4] := 10;
  V[5] := 255; V[6] := 256; V[7] := 4095; V[8] := 65535;
  FOR I := 1 TO 8 DO
  BEGIN
    T := ' ' + STR(V[I]) + ' ';
    IF VAL(T) <> V[I] THEN BAD := BAD + 1;
    IF VALOK = 0 THEN BAD := BAD + 1
  END;
  HEX := VAL('$FFFF');
  IF VAL('$ffff') <> HEX THEN BAD := BAD + 1;
  SMALL := VAL('  $00ff');
  IF VALOK = 0 THEN BAD := BAD + 1;
  T := '1 2';
  REFUSED := VAL(T) + VALOK;
  REFUSED := REFUSED + VAL('-1') + VALOK + VAL('$G') + VALOK + VAL('65536') + VALOK;
  REFUSED := REFUSED + VAL('') + VALOK + VAL('12$') + VALOK + 5
END.
