{ CLRSCR of the whole screen clears every pixel and gives every cell the current
  colour, in all three thirds of the screen. }
{ screen 0: }
{ screen 1: }
{ screen 2: }
{ screen 3: }
{ screen 4: }
{ screen 5: }
{ screen 6: }
{ screen 7: }
{ screen 8: }
{ screen 9: }
{ screen 10: }
{ screen 11: }
{ screen 12: }
{ screen 13: }
{ screen 14: }
{ screen 15: }
{ screen 16: }
{ screen 17: }
{ screen 18: }
{ screen 19: }
{ screen 20: }
{ screen 21: }
{ screen 22: }
{ screen 23: }
{ attr 0 0: 41 }
{ attr 31 0: 41 }
{ attr 0 7: 41 }
{ attr 31 7: 41 }
{ attr 0 8: 41 }
{ attr 31 8: 41 }
{ attr 0 15: 41 }
{ attr 31 15: 41 }
{ attr 0 16: 41 }
{ attr 31 16: 41 }
{ attr 0 23: 41 }
{ attr 31 23: 41 }
VAR I: WORD;
BEGIN
  FOR I := 1 TO 24 * 64 - 1 DO WRITE('#');
  COLOR(41);
  CLRSCR
END.
