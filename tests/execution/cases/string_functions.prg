{ Characters, LENGTH, CHR, STR, COPY, POS, VAL and VALOK at their edges, field widths,
  and string assignments whose functions read the target's value from before. }
{ screen 0: 72 79 5 0 3 255 }
{ screen 1: 69 79 }
{ screen 2: JELLA 5 }
{ screen 3: AB1234 0 65535 }
{ screen 4: 67 5 ZBCDE }
{ screen 5: [ELL][JE][][LA][][JELLA][][A] }
{ screen 6: 3 4 0 0 1 5 0 1 }
{ screen 7: 255 1 0 0 65535 1 0 0 0 0 12 1 }
{ screen 8: [   42][  AB][12345][   JELLA][][12][65535] }
{ screen 9: XJ BCD 1Q }
{ screen 10: YES YES2 }
{ screen 11: ??A? }
{ word _N: 255 }
{ byte _FULL: 255 }
VAR S, T: STRING[10]; L: STRING[255]; E: STRING[4]; Z: ARRAYSTRING[3, 5];
    I, N: WORD; FULL: BYTE;
BEGIN
  CLRSCR;
  S := 'Hello';
  FOR I := 1 TO 255 DO L := L + 'x';
  FULL := LENGTH(L);
  WRITELN(S[1], ' ', S[5], ' ', LENGTH(S), ' ', LENGTH(E), ' ', LENGTH('abc'), ' ', LENGTH(L));
  I := 2;
  WRITELN(S[I], ' ', S[I + 3]);
  S[1] := 74; S[5] := 65;
  WRITELN(S, ' ', LENGTH(S));
  T := CHR(65) + CHR(66) + STR(1234);
  WRITELN(T, ' ', STR(0), ' ', STR(65535));
  Z[2] := 'ABCDE';
  WRITE(Z[2][3], ' ', LENGTH(Z[2]), ' ');
  Z[2][1] := 90;
  WRITELN(Z[2]);
  WRITELN('[', COPY(S, 2, 3), '][', COPY(S, 0, 2), '][', COPY(S, 9, 2), '][', COPY(S, 4, 100),
    '][', COPY(S, 6, 1), '][', COPY(S, 1, 5), '][', COPY(E, 1, 1), '][', COPY(S, 5, 1), ']');
  WRITELN(POS('l', S), ' ', POS('lA', S), ' ', POS('x', S), ' ', POS('', S), ' ', POS('Jella', S),
    ' ', POS('A', S), ' ', POS('JellaX', S), ' ', POS('J', S));
  N := VAL(' $FF ');
  WRITE(N, ' ', VALOK, ' ', VAL('12a'), ' ', VALOK, ' ', VAL('65535'), ' ', VALOK, ' ');
  WRITELN(VAL('65536'), ' ', VAL('$10000'), ' ', VAL('$'), ' ', VAL(''), ' ', VAL(' 12 '), ' ', VALOK);
  WRITELN('[', 42:5, '][', 'ab':4, '][', 12345:2, '][', S:8, '][', E:0, '][', 12:1, '][', $FFFF:5, ']');
  S := 'X' + CHR(S[1]);
  WRITE(S, ' ');
  S := 'ABCDEF';
  S := COPY(S, 2, 3);
  WRITE(S, ' ');
  T := 'Q';
  T := STR(LENGTH(T)) + T;
  WRITELN(T);
  IF S[1] = 66 THEN WRITE('YES ');
  IF 66 = S[1] THEN WRITELN('YES2');
  WRITE(CHR(0), CHR(200), CHR(65), CHR(147));
END.
