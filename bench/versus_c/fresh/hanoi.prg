{ Recursive Towers of Hanoi of 12 discs, three times: the moves counted, and the discs
  moved summed. }
{ compare: M S }
VAR M, S, R: WORD;
PROCEDURE Hanoi(N: BYTE);
BEGIN
  IF N > 0 THEN
  BEGIN
    Hanoi(N - 1);
    M := M + 1;
    S := S + N;
    Hanoi(N - 1)
  END
END;
BEGIN
  M := 0;
  S := 0;
  FOR R := 1 TO 3 DO Hanoi(12);
END.
