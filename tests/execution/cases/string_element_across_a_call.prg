{ An element of a string array built from operands whose indexes call a function that
  builds and prints strings of its own (an element assignment, WRITELN of an expression):
  the element gets what its own expression built. }
{ screen 0: LOG CY }
{ screen 1: AT BOB. }
{ screen 2: ABTWO QQSIX }
VAR Names: ARRAYSTRING[3, 6]; Key: STRING[4]; Msg: ARRAYSTRING[2, 12];
FUNCTION Logged(K: WORD): WORD;
BEGIN WRITELN('LOG ' + Key); Logged := K END;
FUNCTION Grow(K: WORD): WORD;
BEGIN Names[3] := 'QQ' + Names[3]; Grow := K END;
BEGIN
  Names[1] := 'ANN'; Names[2] := 'BOB'; Names[3] := 'SIX';
  Key := 'CY';
  Msg[1] := 'AT ' + Names[Logged(2)] + '.';
  WRITELN(Msg[1]);
  Names[2] := 'TWO';
  Msg[2] := 'AB' + Names[Grow(2)];
  WRITELN(Msg[2], ' ', Names[3])
END.
