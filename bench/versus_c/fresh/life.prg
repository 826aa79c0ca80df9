{ Two steps of the Game of Life on a 32 x 24 torus from a pseudo-random start; the live
  cells counted after them. }
{ compare: POP }
VAR G, H: ARRAYBYTE[24, 32];
    STEP, R, C, RU, RD, CL, CR, X, NB, POP: WORD;
BEGIN
  X := 5;
  FOR R := 1 TO 24 DO
    FOR C := 1 TO 32 DO
    BEGIN
      X := X * 109 + 89;
      G[R, C] := X / 4096 % 2
    END;
  FOR STEP := 1 TO 2 DO
  BEGIN
    FOR R := 1 TO 24 DO
    BEGIN
      RU := R - 1;
      IF RU = 0 THEN RU := 24;
      RD := R + 1;
      IF RD > 24 THEN RD := 1;
      FOR C := 1 TO 32 DO
      BEGIN
        CL := C - 1;
        IF CL = 0 THEN CL := 32;
        CR := C + 1;
        IF CR > 32 THEN CR := 1;
        NB := G[RU, CL] + G[RU, C] + G[RU, CR] + G[R, CL] + G[R, CR]
              + G[RD, CL] + G[RD, C] + G[RD, CR];
        IF NB = 3 THEN H[R, C] := 1
        ELSE IF NB = 2 THEN H[R, C] := G[R, C]
        ELSE H[R, C] := 0
      END
    END;
    FOR R := 1 TO 24 DO
      FOR C := 1 TO 32 DO G[R, C] := H[R, C]
  END;
  POP := 0;
  FOR R := 1 TO 24 DO
    FOR C := 1 TO 32 DO POP := POP + G[R, C];
END.
