{ AND, OR and NOT over relations of every kind (numbers, arithmetic operands, strings,
  chains, bare values) in every order of precedence: each condition runs for the eight
  values of A, B, C in 0..1 and adds bit K of its result word when it holds. Then the
  short-circuits, which a checked build proves: an index out of range is never read. }
{ word _R1: 248 }
{ word _R2: 168 }
{ word _R3: 12 }
{ word _R4: 191 }
{ word _R5: 213 }
{ word _R6: 244 }
{ word _R7: 224 }
{ word _R8: 242 }
{ word _R9: 235 }
{ word _R10: 213 }
{ word _R11: 212 }
{ word _R12: 8 }
{ word _R13: 3 }
{ word _R14: 191 }
{ word _I: 6 }
{ word _J: 3 }
{ word _W: 5 }
{ word _X: 3 }
{ screen 0: SHORT }
CONST N = 5;
VAR A, B, C, K, M, I, J, W, X: WORD;
    R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14: WORD;
    S1, S2: STRING[3];
    T: ARRAYWORD[N];
BEGIN
  M := 1;
  FOR K := 0 TO 7 DO
  BEGIN
    A := K / 4; B := K / 2 % 2; C := K % 2;
    IF A = 1 THEN S1 := 'A' ELSE S1 := 'B';
    IF C = 1 THEN S2 := 'Z' ELSE S2 := 'C';
    IF A = 1 OR B = 1 AND C = 1 THEN R1 := R1 + M;
    IF (A = 1 OR B = 1) AND C = 1 THEN R2 := R2 + M;
    IF NOT A = 1 AND B = 1 THEN R3 := R3 + M;
    IF NOT (A = 1 AND B = 1) OR C = 1 THEN R4 := R4 + M;
    IF A > 0 AND NOT (B < 1) OR NOT C THEN R5 := R5 + M;
    IF A OR B AND NOT C THEN R6 := R6 + M;
    IF NOT NOT A AND (B OR C) THEN R7 := R7 + M;
    IF A >= 1 OR B <= 0 AND C <> 0 THEN R8 := R8 + M;
    IF (A = B = 0) OR C = 1 THEN R9 := R9 + M;
    IF S1 = 'A' AND B = 1 OR S2 < 'M' THEN R10 := R10 + M;
    IF A + B > C * 2 OR A * B = 1 THEN R11 := R11 + M;
    IF (A < B) + 1 <> 1 AND C = 1 THEN R12 := R12 + M;
    IF NOT (A + B) THEN R13 := R13 + M;
    IF NOT (A >= B) OR NOT (B > C) THEN R14 := R14 + M;
    M := M * 2
  END;
  FOR I := 1 TO N DO T[I] := I;
  I := 1;
  WHILE (I <= N) AND (T[I] <> 0) DO I := I + 1;
  IF (I = 0) AND (T[I] = 0) THEN WRITE('NO');
  IF (I = N + 1) OR (T[I] = 0) THEN WRITE('SHORT');
  IF NOT (I = N + 1) AND (T[I] = 1) THEN WRITE('NO');
  IF NOT (I = N + 1 OR T[I] = 1) THEN X := 4 ELSE X := 3;
  J := 0;
  REPEAT J := J + 1 UNTIL (J = 3) OR (T[J + 3] = 0);
  W := 0;
  WHILE NOT (W = N) AND NOT (T[W + 1] = 0) DO W := W + 1;
END.
