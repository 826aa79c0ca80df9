{ A window narrower than the screen with both edges in the middle of a cell scrolls
  its own columns only: the text beside it, even in the other half of its edge cells,
  stays. }
{ screen 0: ################################################################ }
{ screen 1: ################################################################ }
{ screen 2: ###LINE 4              ######################################### }
{ screen 3: ###LINE 5              ######################################### }
{ screen 4: ###                    ######################################### }
{ screen 5: ################################################################ }
{ attr 1 2: 48 }
{ attr 11 4: 48 }
{ attr 12 4: 56 }
VAR I: WORD;
BEGIN
  CLRSCR;
  FOR I := 1 TO 24 * 64 - 1 DO WRITE('#');
  COLOR(48);
  WINDOW(3, 2, 20, 3);
  FOR I := 1 TO 5 DO WRITELN('LINE ', I)
END.
