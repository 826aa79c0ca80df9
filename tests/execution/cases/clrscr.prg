{ CLRSCR clears the screen to the current colour and homes the cursor. }
{ screen 0: AFTER }
{ screen 1: }
{ screen 5: }
{ attr 0 0: 40 }
{ attr 31 23: 40 }
{ attr 10 10: 40 }
VAR I: WORD;
BEGIN
  FOR I := 1 TO 10 DO WRITELN('Before ', I);
  GOTOXY(20, 5);
  COLOR(5 * 8);
  CLRSCR;
  WRITE('After')
END.
