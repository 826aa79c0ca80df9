{ A string prints the same whether its characters share cells in pairs or come one at a
  time: wrapped in a window of odd width (a line ending in a left half), started in a
  right half, and across the screen's edge. }
{ screen 0: ABCDE   ABCDE }
{ screen 1: FGHIJ   FGHIJ }
{ screen 2: KLM     KLM }
{ screen 4:  012345678901234567890123456789012345678901234567890123456789012 }
{ screen 5: 34 }
{ screen 6:  012345678901234567890123456789012345678901234567890123456789012 }
{ screen 7: 3456789 }
VAR I: WORD; S: STRING[70];
BEGIN
  CLRSCR;
  WINDOW(0, 0, 5, 3);
  WRITE('ABCDEFGHIJKLM');
  WINDOW(8, 0, 5, 3);
  WRITE('A'); WRITE('B'); WRITE('C'); WRITE('D'); WRITE('E'); WRITE('F'); WRITE('G');
  WRITE('H'); WRITE('I'); WRITE('J'); WRITE('K'); WRITE('L'); WRITE('M');
  WINDOW(0, 4, 64, 4);
  S := '01234567890123456789012345678901234567890123456789012345678901234';
  GOTOXY(1, 4); WRITE(S);
  GOTOXY(1, 6);
  FOR I := 0 TO 6 DO WRITE('0123456789');
END.
