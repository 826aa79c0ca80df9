{ GOTOXY on even and odd columns writes into the left or right half of a character cell
  without touching the other half; COLOR sets the attribute of the cells printed after it. }
{ screen 0: AB   E }
{ screen 5: X1234Y }
{ screen 23: }
{ screen 22:                                                                Z }
{ attr 0 0: 56 }
{ attr 2 0: 56 }
{ attr 0 5: 23 }
{ attr 1 5: 23 }
{ attr 2 5: 56 }
{ attr 3 5: 56 }
{ attr 31 22: 23 }
BEGIN
  CLRSCR;
  GOTOXY(1, 0); WRITE('B');
  GOTOXY(0, 0); WRITE('A');
  GOTOXY(5, 0); WRITE('E');
  GOTOXY(0, 5); WRITE('X');
  COLOR(2 * 8 + 7);
  GOTOXY(2, 5); WRITE('5');
  GOTOXY(1, 5); WRITE('1234');
  COLOR(56);
  WRITE('Y');
  COLOR(23);
  GOTOXY(63, 22); WRITE('Z')
END.
