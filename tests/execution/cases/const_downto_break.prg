{ CONST in bounds, capacities and expressions; FOR ... DOWNTO over words and bytes, down to
  0, from the largest word and not at all; BREAK and CONTINUE in each loop kind, nested. }
{ screen 0: SNAKE! 4 }
{ word _SUM: 45 }
{ word _COUNT: 3210 }
{ word _W0: 0 }
{ word _NJ: 1 }
{ word _NOPASS: 0 }
{ word _BIG: 3 }
{ word _BIGI: 65533 }
{ byte _B: 250 }
{ byte _G: 7 }
{ word _BYTESUM: 1515 }
{ word _BRK: 6 }
{ word _BRKI: 4 }
{ word _CNT: 9 }
{ word _CNTI: 7 }
{ word _DC: 12 }
{ word _DCI: 2 }
{ word _W: 8 }
{ word _WCNT: 19 }
{ word _R: 5 }
{ word _RCNT: 8 }
{ word _X: 2 }
{ word _NEST: 3 }
{ word _NESTC: 6 }
CONST Max = 4; Title = 'SNAKE'; Size = Max * 2 + 1;
VAR A: ARRAYWORD[Max]; I, J, NJ, W, W0, SUM, COUNT, NOPASS, BIG, BIGI: WORD;
    B, G: BYTE;
    BYTESUM, BRK, BRKI, CNT, CNTI, DC, DCI, WCNT, R, R2, RCNT, X, NEST, NESTC: WORD;
CONST Top = $FFFF; Last = Top - 2;
VAR S: STRING[Size];
BEGIN
  FOR I := 1 TO Max DO A[I] := I * Size;
  SUM := A[Max] + Size;
  S := Title + '!';
  WRITELN(S, ' ', Max);
  FOR W := 3 DOWNTO 0 DO COUNT := COUNT * 10 + W;
  W0 := W;
  NJ := 1;
  FOR NJ := NJ DOWNTO NJ + 1 DO NOPASS := NOPASS + 1;
  FOR I := Top DOWNTO Last DO BIG := BIG + 1;
  BIGI := I;
  G := 7;
  FOR B := 255 DOWNTO 250 DO BYTESUM := BYTESUM + B;
  FOR I := 1 TO 10 DO BEGIN IF I = 4 THEN BREAK; BRK := BRK + I END;
  BRKI := I;
  FOR I := 1 TO 6 DO BEGIN IF I % 2 = 0 THEN CONTINUE; CNT := CNT + I END;
  CNTI := I;
  FOR I := 10 DOWNTO 1 DO BEGIN IF I > 5 THEN CONTINUE; IF I = 2 THEN BREAK; DC := DC + I END;
  DCI := I;
  WHILE W < 10 DO
  BEGIN
    W := W + 1;
    IF W % 3 = 0 THEN CONTINUE;
    IF W = 8 THEN BREAK;
    WCNT := WCNT + W
  END;
  REPEAT
    R := R + 1;
    IF R = 2 THEN CONTINUE;
    IF R = 5 THEN BREAK;
    RCNT := RCNT + R;
  UNTIL R >= 10;
  REPEAT R2 := R2 + 1; IF R2 = 3 THEN CONTINUE; X := X + 1; UNTIL R2 = 3;
  FOR I := 1 TO 3 DO
    FOR J := 1 TO 3 DO BEGIN IF J = 2 THEN BREAK; NEST := NEST + 1 END;
  FOR I := 1 TO 3 DO
  BEGIN
    J := 0;
    WHILE J < 3 DO BEGIN J := J + 1; IF J = 2 THEN CONTINUE; NESTC := NESTC + 1 END;
    IF I = 3 THEN CONTINUE;
  END;
END.
