{ WINDOW(column, row, width, height) in 64-column columns: the window is cleared, the
  cursor starts at its top-left corner, and printing wraps and scrolls inside it while the
  text around it, even in the other half of a shared character cell, stays. CLRSCR then
  clears only the window. GOTOXY may still place the cursor outside the window. }
{ screen 0: ################################################################ }
{ screen 1: ###DEF########################################################## }
{ screen 2: ###GHI########################################################## }
{ screen 3: ###J  ########################################################## }
{ screen 4: ################################################################ }
{ screen 6: #####Z       ################################################### }
{ screen 7: #####        ################################################### }
{ screen 8: #####        ################################################### }
{ screen 23: ######################STATUS################################### }
{ attr 1 1: 56 }
{ attr 2 3: 56 }
{ attr 3 7: 40 }
{ attr 6 7: 40 }
{ attr 7 7: 56 }
VAR I: WORD;
BEGIN
  CLRSCR;
  FOR I := 1 TO 24 * 64 - 1 DO WRITE('#');
  WINDOW(3, 1, 3, 3);
  WRITE('ABCDEFGHIJ');
  WRITE('');
  WINDOW(5, 6, 8, 3);
  COLOR(40);
  WRITE('Gone');
  CLRSCR;
  WRITE('Z');
  GOTOXY(22, 23);
  WRITE('STATUS')
END.
