{ A string argument waits while a later argument calls a function that enters the same }
{ procedure with arguments of its own. }
{ screen 0: INNER 99 99 }
{ screen 1: OUTER 7 3 }
{ screen 2: INNER 99 99 }
{ screen 3: X 4 5 }
PROCEDURE P(S: STRING[5]; B: BYTE; N: WORD);
BEGIN WRITELN(S, ' ', B, ' ', N) END;
FUNCTION G(K: WORD): WORD;
BEGIN P('INNER', 99, 99); G := K END;
BEGIN
  CLRSCR;
  P('OUTER', 7, G(3));
  P('X', G(4), 5)
END.
