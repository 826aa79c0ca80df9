{ String assignment and concatenation: the target is emptied first, and its own value is
  read before that, so S := S + 'X' keeps S in front of the X. }
{ byte _S: 12 }
{ byte _SELF: 5 }
{ byte _E: 0 }
{ screen 0: HELLO, WORLD! }
{ screen 1: ABCX }
{ screen 2: YABCX }
{ screen 3: [] }
{ screen 4: HELLO, WORLD }
VAR S: STRING[20]; T: STRING[10]; SELF: STRING[5]; E: STRING[3];
BEGIN
  CLRSCR;
  T := 'World';
  S := 'Hello, ' + T + '!';
  WRITELN(S);
  SELF := 'abc';
  SELF := SELF + 'X';
  WRITELN(SELF);
  SELF := 'Y' + SELF;
  WRITELN(SELF);
  E := 'abc';
  E := '';
  WRITELN('[', E, ']');
  S := 'Hello, ' + T;
  WRITELN(S)
END.
