{ Ackermann's function A(2, 3) = 9, 20 times over: a recursive call as an argument. }
{ compare: S }
VAR I, S: WORD;
FUNCTION ACK(M, N: WORD): WORD;
BEGIN
  IF M = 0 THEN ACK := N + 1
  ELSE IF N = 0 THEN ACK := ACK(M - 1, 1)
  ELSE ACK := ACK(M - 1, ACK(M, N - 1))
END;
BEGIN
  S := 0;
  FOR I := 1 TO 20 DO S := S + ACK(2, 3)
END.
