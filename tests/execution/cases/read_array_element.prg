{ READ into an array element: the index is taken before the line is read, so
  READ(T[I], I) stores into the element I named before the statement; an ARRAYBYTE element
  keeps the low byte; a two-index element is addressed as in an expression. }
{ keys: 1000<ENTER> }
{ keys: 3<ENTER> }
{ keys: 2000<ENTER> }
{ keys: 300<ENTER> }
{ keys: 65535<ENTER> }
{ word _I: 3 }
{ screen 0: 10003 2000 300 65535 }
{ screen 1: 0 1000 2000 0 }
{ screen 2: 44 65535 }
VAR T: ARRAYWORD[4]; I: WORD; G: ARRAYBYTE[3]; M: ARRAYWORD[2, 3];
BEGIN
  CLRSCR;
  I := 2;
  READ(T[I], I);
  WRITE(' ');
  READ(T[I]);
  WRITE(' ');
  READ(G[I - 1]);
  WRITE(' ');
  READLN(M[2, I]);
  WRITELN(T[1], ' ', T[2], ' ', T[3], ' ', T[4]);
  WRITE(G[2], ' ', M[2, 3])
END.
