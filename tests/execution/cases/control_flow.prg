{ IF with and without ELSE, WHILE, REPEAT, FOR with word and byte loop variables,
  nested loops and a procedure. }
{ word _SUM: 5050 }
{ word _W: 10 }
{ word _R: 6 }
{ byte _K: 251 }
{ word _COUNT: 250 }
{ word _NESTED: 12 }
{ screen 0: ONE THREE }
{ screen 1: 1 2 3 }
VAR SUM, I, J, W, R, COUNT, NESTED: WORD;
    K: BYTE;
PROCEDURE Tick;
BEGIN
  COUNT := COUNT + 1
END;
BEGIN
  CLRSCR;
  IF 1 = 1 THEN WRITE('ONE');
  IF 1 = 2 THEN WRITE(' TWO');
  IF 2 = 2 THEN WRITE(' THREE') ELSE WRITE(' FOUR');
  WRITELN;
  SUM := 0;
  FOR I := 1 TO 100 DO SUM := SUM + I;
  W := 1;
  WHILE W < 10 DO W := W + 3;
  R := 100;
  REPEAT R := R / 2; UNTIL R < 10;
  COUNT := 0;
  FOR K := 2 TO 250 DO Tick;
  FOR I := 1 TO 3 DO
    FOR J := 1 TO 4 DO NESTED := NESTED + 1;
  FOR I := 1 TO 3 DO WRITE(I, ' ');
  I := 5;
  WHILE I < 3 DO WRITE('never');
  FOR I := 3 TO 2 DO WRITE('never');
  COUNT := COUNT + 1
END.
