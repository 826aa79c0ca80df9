{ A window as wide as the screen scrolls each row's colour with its text, across the
  borders of the thirds (rows 7/8 and 15/16), and leaves the rows around it alone. }
{ screen 5: LINE 5 }
{ screen 6: LINE 6 }
{ screen 7: LINE 7 }
{ screen 8: LINE 8 }
{ screen 9: LINE 9 }
{ screen 10: LINE 10 }
{ screen 11: LINE 11 }
{ screen 12: LINE 12 }
{ screen 13: LINE 13 }
{ screen 14: LINE 14 }
{ screen 15: LINE 15 }
{ screen 16: }
{ screen 4: ABOVE }
{ screen 17: BELOW }
{ attr 0 5: 41 }
{ attr 0 6: 49 }
{ attr 0 7: 57 }
{ attr 0 8: 1 }
{ attr 0 9: 9 }
{ attr 0 10: 17 }
{ attr 0 11: 25 }
{ attr 0 12: 33 }
{ attr 0 13: 41 }
{ attr 0 14: 49 }
{ attr 0 15: 57 }
{ attr 0 16: 57 }
{ attr 0 4: 56 }
{ attr 0 17: 56 }
VAR I: WORD;
BEGIN
  CLRSCR;
  GOTOXY(0, 4); WRITE('ABOVE');
  GOTOXY(0, 17); WRITE('BELOW');
  WINDOW(0, 5, 64, 12);
  FOR I := 1 TO 15 DO
  BEGIN
    COLOR(8 * (I % 8) + 1);
    WRITELN('LINE ', I)
  END
END.
