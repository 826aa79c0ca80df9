{ A function with a string parameter called in an index of a string being built: the
  appends after the call go on into the string being built, not into the parameter, and
  an argument with a checked index of its own is built where the plain build builds it. }
{ screen 0: CDONE/ABSIX }
{ screen 1: EFTWO }
{ screen 2: QQQQONEABSIX/ }
VAR T: ARRAYSTRING[3, 6]; S: STRING[12]; U: ARRAYSTRING[2, 12];
FUNCTION F(A: STRING[6]): WORD;
BEGIN
  F := PEEK(ADDR(A))
END;
BEGIN
  T[1] := 'ONE'; T[2] := 'TWO'; T[3] := 'SIX';
  S := 'AB' + T[F('XY' + T[1]) % 3 + 1];
  U[1] := 'CD' + T[F('Q')] + '/' + S;
  WRITELN(U[1]);
  WRITELN('EF' + T[F('QQ')]);
  S := 'QQQQ' + T[F('' + U[2]) % 3 + 1] + S;
  WRITELN(S, '/')
END.
