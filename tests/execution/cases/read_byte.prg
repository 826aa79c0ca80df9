{ READ into a BYTE asks again until the line is a number: a bad line is rubbed out.
  Blanks around the digits are allowed; the low byte of the number is kept. }
{ keys: 12x<ENTER> }
{ keys: 7 7<ENTER> }
{ keys: 70000<ENTER> }
{ keys: <ENTER> }
{ keys:  42 <ENTER> }
{ keys: 300<ENTER> }
{ byte _B: 42 }
{ byte _C: 44 }
{ screen 0: AGE?  42  }
{ screen 1: 300 }
{ screen 2: 42 44 }
VAR B, C: BYTE;
BEGIN
  CLRSCR;
  WRITE('Age? ');
  READLN(B);
  READLN(C);
  WRITE(B, ' ', C)
END.
