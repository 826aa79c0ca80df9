{ Names in an ARRAYSTRING sorted with a string relation: a bubble sort swaps neighbours
  through a STRING until a pass swaps none. Small and capital letters have one code, so
  'ann' and 'Ann' are equal and keep their order; a name is less than a longer name that
  begins with it. The REPEAT body and the IF before END need no ";". }
{ screen 0: 1. ANN }
{ screen 1: 2. ANN }
{ screen 2: 3. ANNA }
{ screen 3: 4. BOB }
{ screen 4: 5. BORIS }
{ screen 5: 6. OLGA }
{ screen 6: 7. ZOE }
{ byte _SWAPPED: 0 }
VAR Names: ARRAYSTRING[7, 10];
    T: STRING[10];
    I: WORD;
    Swapped: BYTE;
BEGIN
  CLRSCR;
  Names[1] := 'Olga'; Names[2] := 'ann'; Names[3] := 'Boris'; Names[4] := 'Anna';
  Names[5] := 'bob'; Names[6] := 'Zoe'; Names[7] := 'Ann';
  REPEAT
    Swapped := 0
    FOR I := 1 TO 6 DO
      IF Names[I] > Names[I + 1] THEN
      BEGIN
        T := Names[I];
        Names[I] := Names[I + 1];
        Names[I + 1] := T;
        Swapped := 1
      END
  UNTIL Swapped = 0;
  FOR I := 1 TO 7 DO WRITELN(I, '. ' + Names[I])
END.
