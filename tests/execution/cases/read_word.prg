{ READ into a WORD keeps the whole number 0..65535; a line above 65535, an empty line or
  letters are rubbed out and read again, as for a BYTE. }
{ keys: 0<ENTER> }
{ keys: 255<ENTER> }
{ keys: 256<ENTER> }
{ keys: 70000<ENTER> }
{ keys: <ENTER> }
{ keys: AB1<ENTER> }
{ keys: 65536<ENTER> }
{ keys: 65535<ENTER> }
{ word _A: 0 }
{ word _B: 255 }
{ word _C: 256 }
{ word _D: 65535 }
{ screen 0: 0 255 256 }
{ screen 1: 65535 }
{ screen 2: 0 255 256 65535 }
VAR A, B, C, D: WORD;
BEGIN
  CLRSCR;
  A := 9;
  READ(A);
  WRITE(' ');
  READ(B);
  WRITE(' ');
  READLN(C);
  READLN(D);
  WRITE(A, ' ', B, ' ', C, ' ', D)
END.
