{ The longest Collatz chain among the starts 1..200. }
VAR N, X, STEPS, BEST, BESTN: WORD;
BEGIN
  BEST := 0;
  FOR N := 1 TO 200 DO
  BEGIN
    X := N;
    STEPS := 0;
    WHILE X <> 1 DO
    BEGIN
      IF (X % 2) = 0 THEN X := X / 2 ELSE X := X * 3 + 1;
      STEPS := STEPS + 1
    END;
    IF STEPS > BEST THEN
    BEGIN
      BEST := STEPS;
      BESTN := N
    END;
  END;
  WRITELN(BESTN, ' TAKES ', BEST, ' STEPS')
END.
