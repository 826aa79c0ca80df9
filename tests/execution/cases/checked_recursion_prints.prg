{ A recursion that prints and scrolls a window at every level stops at the call that would
  take the stack within 128 bytes of the data: the printing below it needs less, so the
  stop finds the saved stack pointer intact and returns. The large array leaves room for
  about fifty levels; how many exactly depends on the length of the code, which -O makes
  shorter, so the levels print no number. }
{ checked }
{ border: 2 }
{ screen 0: DEEPER }
{ screen 22: DEEPER }
{ screen 23: STACK OVERFLOW IN LINE 15 }
VAR ROOM: ARRAYBYTE[38000];
PROCEDURE P;
BEGIN
  WRITELN('DEEPER');
  P
END;
BEGIN
  WINDOW(0, 0, 40, 24);
  P
END.
