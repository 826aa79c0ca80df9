{ Mutual recursion closed through FORWARD: the body follows with its header left out. }
{ screen 0: 1 0 0 1 }
{ byte _E: 1 }
VAR E: BYTE;
FUNCTION ISODD(N: WORD): BYTE; FORWARD;
FUNCTION ISEVEN(N: WORD): BYTE;
BEGIN
  IF N = 0 THEN ISEVEN := 1 ELSE ISEVEN := ISODD(N - 1)
END;
FUNCTION ISODD;
BEGIN
  IF N = 0 THEN ISODD := 0 ELSE ISODD := ISEVEN(N - 1)
END;
BEGIN
  CLRSCR;
  WRITE(ISEVEN(10), ' ', ISODD(10), ' ', ISEVEN(7), ' ', ISODD(7));
  E := ISEVEN(100)
END.
