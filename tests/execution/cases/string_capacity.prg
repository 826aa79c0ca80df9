{ A string takes at most its declared length: an assignment or an append cuts the text
  there, and the variables behind the string keep their values. A string expression in
  WRITE stops at 255 characters. }
{ byte _S: 5 }
{ word _N: 4660 }
{ byte _B: 171 }
{ byte _L: 200 }
{ screen 0: [ABCDE] }
{ screen 1: [ABCDE] }
{ screen 2: [] }
{ screen 3: 0123456789012345678901234567890123456789012345678901234567890123 }
{ screen 6: 234567890123456789012345678901234567890123456789012345678901234 }
{ screen 7: END }
VAR S: STRING[5]; N: WORD; B: BYTE; E: STRING[0]; L: STRING[200]; I: WORD;
BEGIN
  CLRSCR;
  N := 4660;
  B := 171;
  S := 'ABCDEFGH';
  WRITELN('[', S, ']');
  S := S + 'XY';
  S := 'Z' + S;
  S := 'ABC';
  S := S + 'DEFGH';
  WRITELN('[', S, ']');
  E := 'A';
  WRITELN('[', E, ']');
  L := '';
  FOR I := 1 TO 30 DO L := L + '0123456789';
  WRITELN(L + L);
  WRITELN('END')
END.
