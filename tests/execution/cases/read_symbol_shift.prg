{ Symbol shift with Q, W and E types the two signs printed on those keys; with ENTER and
  SPACE it acts as ENTER and SPACE. }
{ keys: A<SYMBOL+Q>B<SYMBOL+W>C<SYMBOL+E>D<SYMBOL+SPACE>E<SYMBOL+ENTER> }
{ screen 0: A<=B<>C>=D E }
{ screen 1: [A<=B<>C>=D E] }
{ byte _S: 12 }
VAR S: STRING[20];
BEGIN
  CLRSCR;
  READLN(S);
  WRITE('[', S, ']')
END.
