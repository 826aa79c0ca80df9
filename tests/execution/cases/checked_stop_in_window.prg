{ A failed check prints its message on a new line of the current window, in the window's
  colour, wrapping at its edge; the border turns red and the program returns to BASIC. }
{ checked }
{ border: 2 }
{ word _TOTAL: 30 }
{ screen 0: OUTSIDE }
{ screen 5:           ROW 1 }
{ screen 6:           ROW 2 }
{ screen 7:           HALF A LINE }
{ screen 8:           INDEX OUT OF RANGE I }
{ screen 9:           N LINE 25 }
{ screen 10: }
{ attr 0 0: 56 }
{ attr 5 9: 15 }
VAR T: ARRAYWORD[3];
    I, TOTAL: WORD;
BEGIN
  CLRSCR;
  WRITE('OUTSIDE');
  COLOR(15);
  WINDOW(10, 5, 20, 10);
  FOR I := 1 TO 3 DO T[I] := I * 10;
  TOTAL := 0;
  FOR I := 1 TO 2 DO BEGIN WRITELN('ROW ', I); TOTAL := TOTAL + T[I]; END;
  WRITE('HALF A LINE'); TOTAL := TOTAL + T[4];
  WRITE('NOT STOPPED')
END.
