{ checked }
{ A checked build stops at a character outside 1..the string's length, reading or
  writing, with the line of its index. }
{ border: 2 }
{ screen 0: 66 }
{ screen 1: INDEX OUT OF RANGE IN LINE 14 }
VAR S: STRING[5]; I: WORD;
BEGIN
  CLRSCR;
  S := 'AB';
  I := 2;
  WRITELN(S[I]);
  S[I] := 67;
  S[
   I + 1] := 68
END.
