{ PLOT, UNPLOT and POINT at the four corners and off the screen: the corner pixels are the
  first and last bits of their bitmap bytes; a point off the screen is never drawn (the
  attributes and the ROM's system variables behind the bitmap stay) and is never set. }
{ word _CORNERS: 15 }
{ word _BYTES: 1 }
{ word _CLEARED: 0 }
{ word _OFF: 0 }
{ word _LEFT: 64 }
{ attr 0 0: 56 }
{ attr 31 0: 56 }
VAR CORNERS, BYTES, CLEARED, OFF, LEFT: WORD;
BEGIN
  CLRSCR;
  PLOT(0, 0); PLOT(255, 0); PLOT(0, 191); PLOT(255, 191);
  CORNERS := POINT(0, 0) + 2 * POINT(255, 0) + 4 * POINT(0, 191) + 8 * POINT(255, 191);
  IF PEEK(16384) = 128 THEN IF PEEK(16415) = 1 THEN
    IF PEEK(22496) = 128 THEN IF PEEK(22527) = 1 THEN BYTES := 1;
  PLOT(256, 0); PLOT(0, 192); PLOT(65535, 0); PLOT(0, 65535); UNPLOT(256, 191);
  OFF := POINT(256, 0) + POINT(0, 192) + POINT(65535, 65535) + PEEK(22528) - 56;
  PLOT(1, 0);
  UNPLOT(0, 0); UNPLOT(255, 0); UNPLOT(0, 191); UNPLOT(255, 191);
  CLEARED := POINT(0, 0) + POINT(255, 0) + POINT(0, 191) + POINT(255, 191);
  LEFT := PEEK(16384)
END.
