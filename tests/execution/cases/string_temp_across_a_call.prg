{ A function called inside a string expression that is being built may build strings of }
{ its own, or call the procedure whose argument is being built in its parameter: what the }
{ expression built before the call is kept. }
{ screen 0: AB-4 }
{ screen 1: QB! }
{ screen 2: 5 ZZZ }
{ screen 3: QAB-4TWO }
{ screen 4: INNER }
{ screen 5: ATWO }
{ screen 6: TWO TWO! }
VAR S, U: STRING[12]; T: ARRAYSTRING[2, 4];
FUNCTION F(K: WORD): WORD;
BEGIN U := 'Z' + U; F := K END;
PROCEDURE P(A: STRING[8]); BEGIN WRITELN(A) END;
FUNCTION G(K: WORD): WORD; BEGIN P('INNER'); G := K END;
BEGIN
  CLRSCR;
  S := 'AB';
  S := S + '-' + STR(F(4));
  WRITELN(S);
  WRITELN('Q' + CHR(F(66)) + '!');
  WRITELN(STR(F(5)), ' ', U);
  T[2] := 'TWO';
  S := 'Q' + S + T[F(2)];
  WRITELN(S);
  P('A' + T[G(2)]);
  WRITE(T[F(2)], ' ');
  WRITELN(T[F(2)] + '!')
END.
