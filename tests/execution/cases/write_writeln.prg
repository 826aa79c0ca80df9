{ WRITE and WRITELN of numbers (decimal, no leading zeros), literals, string variables and
  string expressions; WRITELN alone ends a line, WRITE('') prints nothing. }
{ screen 0: 0 7 10 99 100 1000 9999 10000 65535 }
{ screen 1: TEXT AND TEXT MORE=42 }
{ screen 2: }
{ screen 3: ABC }
{ screen 4: 1, }
VAR S: STRING[10]; B: BYTE; N: WORD;
BEGIN
  CLRSCR;
  WRITE(0, ' ', 7, ' ', 10, ' ', 99, ' ', 100, ' ');
  N := 1000;
  WRITELN(N, ' ', 9999, ' ', N * 10, ' ', 65535);
  S := 'Text';
  B := 42;
  WRITELN(S, ' and ', S + ' more', '=', B);
  WRITELN;
  WRITE('');
  WRITE('A');
  WRITE('B', 'C');
  WRITELN;
  WRITE(1, ',',)
END.
