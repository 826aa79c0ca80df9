{ String assignment and concatenation: the target is emptied first, so S := S + 'X'
  leaves only X. }
{ byte _S: 12 }
{ byte _SELF: 1 }
{ byte _E: 0 }
{ screen 0: HELLO, WORLD! }
{ screen 1: X }
{ screen 2: [] }
{ screen 3: HELLO, WORLD }
VAR S: STRING[20]; T: STRING[10]; SELF: STRING[5]; E: STRING[3];
BEGIN
  CLRSCR;
  T := 'World';
  S := 'Hello, ' + T + '!';
  WRITELN(S);
  SELF := 'abc';
  SELF := SELF + 'X';
  WRITELN(SELF);
  E := 'abc';
  E := '';
  WRITELN('[', E, ']');
  S := 'Hello, ' + T;
  WRITELN(S)
END.
