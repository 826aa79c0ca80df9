{ A cursor row below the screen acts as the bottom row, whatever the row: WRITELN there
  scrolls the screen up one row and the text goes on at the bottom. }
{ screen 0: LINE 1 }
{ screen 22: LINE 23 }
{ screen 23: Y }
VAR I: WORD;
BEGIN
  CLRSCR;
  FOR I := 0 TO 23 DO BEGIN GOTOXY(0, I); WRITE('LINE ', I) END;
  GOTOXY(0, 255);
  WRITELN;
  WRITE('Y')
END.
