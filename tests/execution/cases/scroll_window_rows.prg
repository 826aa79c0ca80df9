{ A window as wide as the screen but not as high scrolls only its own rows, also across
  the border between two thirds of the screen (rows 7 and 8), with their colours. }
{ screen 3: ABOVE }
{ screen 4: LINE 3 }
{ screen 5: LINE 4 }
{ screen 7: LINE 6 }
{ screen 8: LINE 7 }
{ screen 9: LINE 8 }
{ screen 10: LINE 9 }
{ screen 11: BELOW }
{ attr 0 3: 56 }
{ attr 0 4: 32 }
{ attr 0 8: 32 }
{ attr 0 9: 32 }
{ attr 0 10: 48 }
{ attr 5 10: 32 }
{ attr 0 11: 56 }
VAR I: WORD;
BEGIN
  CLRSCR;
  GOTOXY(0, 3); WRITE('Above');
  GOTOXY(0, 11); WRITE('Below');
  COLOR(4 * 8);
  WINDOW(0, 4, 64, 7);
  FOR I := 1 TO 8 DO WRITELN('Line ', I);
  COLOR(6 * 8);
  WRITE('Line 9')
END.
