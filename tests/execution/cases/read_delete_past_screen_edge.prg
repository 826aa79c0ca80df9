{ DELETE during READ steps back over a line end to where the line really ended: here the
  screen's edge, for a line started right of a 32-column window. }
{ keys: ABCDEF<DELETE><DELETE><DELETE>XY<ENTER> }
{ screen 2:                                                             ABCX }
{ screen 3: Y }
{ screen 8: [ABCXY] }
VAR S: STRING[20];
BEGIN
  CLRSCR;
  WINDOW(0, 0, 32, 10);
  GOTOXY(60, 2);
  READ(S);
  GOTOXY(0, 8);
  WRITE('[', S, ']')
END.
