{ READ into a number takes $ hexadecimal as the language's literals are written, small
  letters too and blanks around it; "$" alone or a number above $FFFF is typed again. }
{ keys: $FF<ENTER> }
{ keys: $<ENTER> }
{ keys:  $ffff <ENTER> }
{ keys: $10000<ENTER> }
{ keys: 12<ENTER> }
{ keys: $1a<ENTER> }
{ word _A: 255 }
{ word _B: 65535 }
{ word _C: 12 }
{ byte _D: 26 }
{ screen 4: 255 65535 12 26 }
VAR A, B, C: WORD; D: BYTE;
BEGIN
  CLRSCR;
  READLN(A); READLN(B); READLN(C); READLN(D);
  WRITE(A, ' ', B, ' ', C, ' ', D)
END.
