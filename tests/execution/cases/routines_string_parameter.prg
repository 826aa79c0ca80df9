{ A STRING[3] value parameter takes the first three characters of a longer argument and
  writes nothing beyond its capacity; the local after it and the caller's string are
  unchanged. A BYTE parameter keeps the low byte. }
{ screen 0: ABC 3 X 3 }
{ screen 1: HELLO WORLD }
{ word _P.AFTER: 4660 }
{ byte _LOW: 3 }
VAR G: STRING[20]; LOW: BYTE;
PROCEDURE P(S: STRING[3]; B: BYTE);
VAR AFTER: WORD;
BEGIN
  AFTER := $1234;
  WRITE(S, ' ');
  S := S + 'XYZ';
  WRITE(B, ' ', 'X', ' ');
  LOW := B
END;
PROCEDURE SHOW(S: STRING[20]);
BEGIN
  WRITELN(S)
END;
BEGIN
  CLRSCR;
  G := 'HELLO';
  P('ABCDEFGH', 259);
  WRITELN(LOW);
  SHOW(G + ' WORLD')
END.
