{ Ackermann's function, whose second argument is a call of itself, and Fibonacci by
  recursion in an expression: results in HL, each activation's parameters kept. }
{ word _A23: 9 }
{ word _A33: 61 }
{ word _F15: 610 }
VAR A23, A33, F15: WORD;
FUNCTION ACK(M, N: WORD): WORD;
BEGIN
  IF M = 0 THEN ACK := N + 1
  ELSE IF N = 0 THEN ACK := ACK(M - 1, 1)
  ELSE ACK := ACK(M - 1, ACK(M, N - 1))
END;
FUNCTION FIB(N: WORD): WORD;
BEGIN
  IF N < 2 THEN FIB := N ELSE FIB := FIB(N - 1) + FIB(N - 2)
END;
BEGIN
  A23 := ACK(2, 3);
  A33 := ACK(3, 3);
  F15 := FIB(15)
END.
