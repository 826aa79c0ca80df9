{ READ and READLN into a STRING, into string array elements with and without an index:
  the keys are echoed, DELETE rubs out, ENTER ends the line; READLN then starts a new
  line, READ does not. Symbol shift types the signs. }
{ keys: Hello<ENTER> }
{ keys: Abx<DELETE>c<DELETE><DELETE><DELETE><DELETE>Ok, 1+2=3<ENTER> }
{ keys: two<ENTER>more<ENTER> }
{ screen 0: NAME? HELLO }
{ screen 1: OK, 1+2=3TWO MORE }
{ screen 2: [HELLO][OK, 1+2=3][TWO][MORE] }
{ byte _S: 5 }
VAR S: STRING[20]; A: ARRAYSTRING[3, 15]; I: WORD;
BEGIN
  CLRSCR;
  WRITE('Name? ');
  READLN(S);
  READ(A[1]);
  I := 3;
  READ(A[I - 1]);
  WRITE(' ');
  A[3] := '';
  READLN(A);
  WRITE('[', S, '][', A[1], '][', A[2], '][', A[3], ']')
END.
