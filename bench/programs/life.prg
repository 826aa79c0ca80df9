{ Conway's Game of Life on a 16 x 16 board with a dead rim: a glider and a blinker for
  20 generations, then the population. }
VAR B: ARRAYBYTE[18, 18];
    NB: ARRAYBYTE[18, 18];
    R, C, N, GEN, POP: WORD;
BEGIN
  B[2, 3] := 1; B[3, 4] := 1; B[4, 2] := 1; B[4, 3] := 1; B[4, 4] := 1;
  B[10, 10] := 1; B[10, 11] := 1; B[10, 12] := 1;
  FOR GEN := 1 TO 20 DO
  BEGIN
    FOR R := 2 TO 17 DO
      FOR C := 2 TO 17 DO
      BEGIN
        N := B[R - 1, C - 1] + B[R - 1, C] + B[R - 1, C + 1] + B[R, C - 1] + B[R, C + 1]
             + B[R + 1, C - 1] + B[R + 1, C] + B[R + 1, C + 1];
        IF N = 3 THEN NB[R, C] := 1
        ELSE IF N = 2 THEN NB[R, C] := B[R, C]
        ELSE NB[R, C] := 0
      END;
    FOR R := 2 TO 17 DO
      FOR C := 2 TO 17 DO B[R, C] := NB[R, C];
  END;
  POP := 0;
  FOR R := 1 TO 18 DO
    FOR C := 1 TO 18 DO POP := POP + B[R, C];
  WRITELN('POPULATION: ', POP)
END.
