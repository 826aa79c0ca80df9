{ A framed text window: the text inside wraps and scrolls while the frame and the title
  around it stay. Press a key to end. }
PROGRAM WindowDemo;
VAR I: WORD;
BEGIN
  BORDER(1);
  COLOR(1 * 8 + 7);
  CLRSCR;
  GOTOXY(22, 1);
  WRITE('Velmar text windows');
  COLOR(6 * 8);
  GOTOXY(10, 4);
  WRITE('+------------------------------------------+');
  FOR I := 5 TO 16 DO
  BEGIN
    GOTOXY(10, I); WRITE('|');
    GOTOXY(53, I); WRITE('|')
  END;
  GOTOXY(10, 17);
  WRITE('+------------------------------------------+');
  COLOR(7 * 8);
  WINDOW(12, 5, 40, 12);
  FOR I := 1 TO 30 DO
  BEGIN
    WRITE('Line ', I, ': text wraps at the window''s edge, ');
    WRITELN('then the window scrolls.');
    PAUSE(10)
  END;
  COLOR(1 * 8 + 7);
  GOTOXY(20, 20);
  WRITE('Press a key to end the demo.');
  PAUSE(0)
END.
