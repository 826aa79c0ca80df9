{ A STRING read in an index of its own assignment by its address (PEEK of ADDR), or by a
  function the index calls, finds it as the plain build has it there, part built, in every
  build: 'BC' is in place when the index reads the length 2. }
{ screen 0: BCTWO }
{ screen 1: BCSIX }
VAR S: STRING[8]; T: ARRAYSTRING[3, 4];
FUNCTION Len: WORD;
BEGIN
  Len := PEEK(ADDR(S))
END;
BEGIN
  T[1] := 'ONE'; T[2] := 'TWO'; T[3] := 'SIX';
  S := 'A';
  S := 'BC' + T[PEEK(ADDR(S))];
  WRITELN(S);
  S := 'A';
  S := 'BC' + T[Len % 3 + 1];
  WRITELN(S)
END.
