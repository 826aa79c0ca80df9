{ A recursion that prints and scrolls a window at every level stops at the call that would
  take the stack within 128 bytes of the data: the printing below it needs less, so the
  stop finds the saved stack pointer, the last cell of the data, intact and returns. The
  large array leaves room for about fifty levels. }
{ checked }
{ border: 2 }
{ screen 23: STACK OVERFLOW IN LINE 14 }
VAR ROOM: ARRAYBYTE[38000];
    D: WORD;
PROCEDURE P;
BEGIN
  D := D + 1;
  WRITELN('DEPTH ', D);
  P
END;
BEGIN
  WINDOW(0, 0, 40, 24);
  P
END.
