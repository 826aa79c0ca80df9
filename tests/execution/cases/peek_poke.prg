{ PEEK, POKE, DPEEK, DPOKE and ADDR on the screen, the system variables and the program's
  own variables, with constant and computed addresses. }
{ byte _B: 7 }
{ word _W: 4660 }
{ word _LOW: 52 }
{ word _HIGH: 18 }
{ word _BACK: 4660 }
{ word _PIXELS: 255 }
{ word _ATTR: 21 }
{ word _BORDCR: 56 }
{ word _ELEMENT: 9 }
{ word _SAME: 1 }
{ attr 0 0: 21 }
{ attr 31 23: 42 }
VAR B: BYTE; W, LOW, HIGH, BACK, PIXELS, ATTR, BORDCR, ELEMENT, SAME, I: WORD;
    A: ARRAYBYTE[3];
BEGIN
  CLRSCR;
  POKE(16384, 255);
  PIXELS := PEEK(16384);
  POKE(22528, 21);
  I := 22528 + 767;
  POKE(I, 42 + 256);
  ATTR := PEEK(22528);
  BORDCR := PEEK(23624);
  DPOKE(23728, 4660);
  LOW := PEEK(23728);
  HIGH := PEEK(23728 + 1);
  BACK := DPEEK(23728);
  POKE(ADDR(B), 7);
  DPOKE(ADDR(W), DPEEK(23728));
  POKE(ADDR(A[2]), 9);
  ELEMENT := A[2];
  IF ADDR(A[1]) + 1 = ADDR(A[2]) THEN
    IF ADDR(A[3]) - ADDR(A) = 2 THEN SAME := 1
END.
