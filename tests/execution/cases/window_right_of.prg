{ Text that GOTOXY places right of the window prints where it was put and wraps at the
  screen's edge, to the window's left edge; text inside the window wraps at the window's
  right edge, and a line filled to that edge moves on only when more text comes. }
{ screen 1:                                 ABC }
{ screen 3:                                                             ABCD }
{ screen 4: EF }
{ screen 5: 01234567890123456789012345678901 }
{ screen 6: 23456789 }
{ screen 8: ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 }
{ screen 9: Z }
BEGIN
  CLRSCR;
  WINDOW(0, 0, 32, 10);
  GOTOXY(32, 1); WRITE('ABC');
  GOTOXY(60, 3); WRITE('ABCDEF');
  GOTOXY(0, 5); WRITE('0123456789012345678901234567890123456789');
  GOTOXY(0, 8); WRITE('ABCDEFGHIJKLMNOPQRSTUVWXYZ012345'); WRITELN; WRITE('Z')
END.
