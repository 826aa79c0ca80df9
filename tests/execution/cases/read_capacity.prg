{ READ into a STRING[N] or a string array element takes at most N characters: further
  keys are refused, DELETE still rubs out, and the variables behind keep their values. }
{ keys: ABCDEFGH<DELETE>X<ENTER> }
{ keys: 12345<ENTER> }
{ keys: <ENTER> }
{ screen 0: ABCDX }
{ screen 1: 123 }
{ screen 2: }
{ screen 3: [ABCDX][123][] }
{ byte _S: 5 }
{ word _N: 4660 }
{ byte _B: 171 }
{ byte _E: 0 }
VAR S: STRING[5]; N: WORD; B: BYTE; A: ARRAYSTRING[2, 3]; E: STRING[0];
BEGIN
  CLRSCR;
  N := 4660;
  B := 171;
  READLN(S);
  READLN(A[1]);
  READLN(E);
  WRITELN('[', S, '][', A[1], '][', A[2], ']')
END.
