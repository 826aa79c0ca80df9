{ A window as wide as the screen whose edges lie in the middle of a cell scrolls only its
  own columns: the other halves of the edge cells keep their text. }
{ screen 0: ALINE 8                                                        A }
{ screen 1: BLINE 9                                                        B }
{ screen 2: CLINE 10                                                       C }
{ screen 3: DLINE 11                                                       D }
{ screen 4: ELINE 12                                                       E }
{ screen 5: FLINE 13                                                       F }
{ screen 6: GLINE 14                                                       G }
{ screen 7: HLINE 15                                                       H }
{ screen 8: ILINE 16                                                       I }
{ screen 9: JLINE 17                                                       J }
{ screen 10: KLINE 18                                                       K }
{ screen 11: LLINE 19                                                       L }
{ screen 12: MLINE 20                                                       M }
{ screen 13: NLINE 21                                                       N }
{ screen 14: OLINE 22                                                       O }
{ screen 15: PLINE 23                                                       P }
{ screen 16: QLINE 24                                                       Q }
{ screen 17: RLINE 25                                                       R }
{ screen 18: SLINE 26                                                       S }
{ screen 19: TLINE 27                                                       T }
{ screen 20: ULINE 28                                                       U }
{ screen 21: VLINE 29                                                       V }
{ screen 22: WLINE 30                                                       W }
{ screen 23: X                                                              X }
VAR I: WORD;
BEGIN
  CLRSCR;
  GOTOXY(63, 0); WRITE('A');
  GOTOXY(63, 1); WRITE('B');
  GOTOXY(63, 2); WRITE('C');
  GOTOXY(63, 3); WRITE('D');
  GOTOXY(63, 4); WRITE('E');
  GOTOXY(63, 5); WRITE('F');
  GOTOXY(63, 6); WRITE('G');
  GOTOXY(63, 7); WRITE('H');
  GOTOXY(63, 8); WRITE('I');
  GOTOXY(63, 9); WRITE('J');
  GOTOXY(63, 10); WRITE('K');
  GOTOXY(63, 11); WRITE('L');
  GOTOXY(63, 12); WRITE('M');
  GOTOXY(63, 13); WRITE('N');
  GOTOXY(63, 14); WRITE('O');
  GOTOXY(63, 15); WRITE('P');
  GOTOXY(63, 16); WRITE('Q');
  GOTOXY(63, 17); WRITE('R');
  GOTOXY(63, 18); WRITE('S');
  GOTOXY(63, 19); WRITE('T');
  GOTOXY(63, 20); WRITE('U');
  GOTOXY(63, 21); WRITE('V');
  GOTOXY(63, 22); WRITE('W');
  GOTOXY(63, 23); WRITE('X');
  WINDOW(0, 0, 63, 24);
  FOR I := 1 TO 30 DO WRITELN('LINE ', I);
  GOTOXY(0, 0); WRITE('A');
  GOTOXY(0, 1); WRITE('B');
  GOTOXY(0, 2); WRITE('C');
  GOTOXY(0, 3); WRITE('D');
  GOTOXY(0, 4); WRITE('E');
  GOTOXY(0, 5); WRITE('F');
  GOTOXY(0, 6); WRITE('G');
  GOTOXY(0, 7); WRITE('H');
  GOTOXY(0, 8); WRITE('I');
  GOTOXY(0, 9); WRITE('J');
  GOTOXY(0, 10); WRITE('K');
  GOTOXY(0, 11); WRITE('L');
  GOTOXY(0, 12); WRITE('M');
  GOTOXY(0, 13); WRITE('N');
  GOTOXY(0, 14); WRITE('O');
  GOTOXY(0, 15); WRITE('P');
  GOTOXY(0, 16); WRITE('Q');
  GOTOXY(0, 17); WRITE('R');
  GOTOXY(0, 18); WRITE('S');
  GOTOXY(0, 19); WRITE('T');
  GOTOXY(0, 20); WRITE('U');
  GOTOXY(0, 21); WRITE('V');
  GOTOXY(0, 22); WRITE('W');
  GOTOXY(0, 23); WRITE('X');
  WINDOW(1, 0, 62, 24);
  FOR I := 1 TO 30 DO WRITELN('LINE ', I)
END.
