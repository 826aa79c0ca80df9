{ A FOR loop whose body reaches its variable through an address (a VAR parameter that
  stands for it, DPEEK and POKE at an address held in a variable) sees the variable's
  every value and every change, as it does without -O. }
{ word _S: 15 }
{ word _T: 1 }
{ word _U: 15 }
{ word _N: 1 }
{ byte _C: 108 }
{ word _W: 6 }
VAR I, S, T, U, N, P, K, W: WORD; B, C: BYTE;
PROCEDURE Sum(VAR V: WORD);
BEGIN
  FOR I := 1 TO 5 DO S := S + V
END;
PROCEDURE Jump(VAR V: WORD);
BEGIN
  FOR I := 1 TO 5 DO BEGIN T := T + 1; V := 5 END
END;
PROCEDURE Skip(VAR V: BYTE);
BEGIN
  FOR B := 1 TO 200 DO BEGIN C := C + 1; IF V = 4 THEN V := 150 END
END;
BEGIN
  Sum(I);
  Jump(I);
  P := ADDR(I);
  FOR I := 1 TO 5 DO U := U + DPEEK(P);
  FOR I := 1 TO 10 DO BEGIN N := N + 1; POKE(P, 10) END;
  Skip(B);
  C := C + B - 147;
  FOR I := 1 TO 3 DO BEGIN FOR K := 1 TO 2 DO BEGIN END; W := W + DPEEK(P) END
END.
