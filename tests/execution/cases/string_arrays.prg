{ String arrays: := replaces an element, and its operands may be elements of the same
  array; an element named without an index is the one addressed last. An element takes
  at most its declared length and leaves the elements behind it alone. }
{ word _K: 4660 }
{ byte _L: 255 }
{ screen 0: AB CD }
{ screen 1: AB }
{ screen 2: CD CD }
{ screen 3: FE }
{ screen 4: FEABX }
{ screen 5: 0123456789 FEABX FE }
{ screen 6: 0123456789 }
VAR N: ARRAYSTRING[3, 10];
    K: WORD;
    L: ARRAYSTRING[1, 255];
    I: WORD;
BEGIN
  CLRSCR;
  K := 4660;
  N[1] := 'AB';
  N[3] := 'CD';
  WRITELN(N[1], ' ', N[3]);
  N[2] := 'AB';
  N[2] := 'AB';
  WRITELN(N[2]);
  N[1] := N[3];
  WRITELN(N[1], ' ', N[3]);
  N[3] := 'E';
  N := 'F' + N;
  WRITELN(N[3]);
  N[2] := N[3] + N[2];
  N := N + 'X';
  WRITELN(N[2]);
  N[1] := '0123456789ABC';
  N[3] := N[3] + N[1];
  N[3] := 'FE';
  WRITELN(N[1], ' ', N[2], ' ', N[3]);
  N[1] := N[1] + 'Z';
  WRITELN(N[1]);
  FOR I := 1 TO 30 DO L[1] := L[1] + '0123456789'
END.
