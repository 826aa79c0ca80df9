{ String arrays: an element assignment appends to the element; an element named without
  an index is the one addressed last, so N[2] := N[3] appends N[3] to itself; appending
  stops at 255 characters. }
{ byte _L: 255 }
{ screen 0: AB CD }
{ screen 1: ABAB }
{ screen 2: CDEF }
{ screen 3: CDEFCDEF }
{ screen 4: [] }
VAR N: ARRAYSTRING[3, 10];
    L: ARRAYSTRING[1, 255];
    I: WORD;
BEGIN
  CLRSCR;
  N[1] := 'AB';
  N[3] := 'CD';
  WRITELN(N[1], ' ', N[3]);
  N[1] := N[1];
  WRITELN(N[1]);
  N[3] := 'E';
  N := 'F';
  WRITELN(N[3]);
  N[2] := N[3];
  WRITELN(N[3]);
  WRITELN('[', N[2], ']');
  FOR I := 1 TO 30 DO L[1] := '0123456789'
END.
