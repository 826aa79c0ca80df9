{ The times table from 1 x 1 to 10 x 10, in right-aligned columns of five. }
PROGRAM TimesTable;
VAR ROW, COL, P: WORD;
PROCEDURE PadAndWrite;
BEGIN
  IF P < 10 THEN WRITE(' ');
  IF P < 100 THEN WRITE(' ');
  WRITE('  ', P)
END;
BEGIN
  CLRSCR;
  COLOR(6 * 8);
  WRITELN('             Times table');
  COLOR(7 * 8);
  WRITELN;
  FOR ROW := 1 TO 10 DO
  BEGIN
    FOR COL := 1 TO 10 DO
    BEGIN
      P := ROW * COL;
      PadAndWrite
    END;
    WRITELN
  END
END.
