{ WHILE loops whose body begins by reading the loop's variable and ends by calling a
  procedure, a stack of tasks popped in a loop, a loop with a checked element store, and
  tests that are chains: the -O build copies the test behind the body and must not let the
  body take a register's value from the first test. }
{ word _S: 6 }
{ word _J: 11 }
{ word _K: 7 }
{ word _A: 5 }
{ word _N: 5 }
{ word _G: 1 }
{ word _H: 0 }
{ word _W: 1 }
VAR T, S: WORD;
    C: ARRAYBYTE[10]; J: WORD;
    SN: ARRAYBYTE[64]; Top, N2, K: WORD;
    A, N: WORD;
    G, H: WORD; W: ARRAYWORD[16];

PROCEDURE P;
BEGIN
END;

PROCEDURE Push;
BEGIN
  Top := Top + 1;
  SN[Top] := N2
END;

BEGIN
  T := 3; S := 0;
  WHILE T > 0 DO
  BEGIN
    S := S + T;
    T := T - 1;
    P
  END;

  J := 1;
  WHILE J <= 10 DO BEGIN C[J] := 1; J := J + 1 END;

  Top := 0; N2 := 3; K := 0;
  Push;
  WHILE Top > 0 DO
  BEGIN
    N2 := SN[Top];
    Top := Top - 1;
    IF N2 > 1 THEN BEGIN N2 := N2 - 1; Push; Push END;
    K := K + 1
  END;

  A := 10; N := 0;
  WHILE A > 5 > 100 DO BEGIN A := A - 1; N := N + 1 END;

  G := 0;
  WHILE (G <= 1) > 0 DO G := G + 1;

  H := 3;
  WHILE H > 0 DO BEGIN H := H - 1; W[1] := H + 1 END
END.
