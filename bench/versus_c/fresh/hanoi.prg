{ Recursive Towers of Hanoi of 12 discs, three times: the moves counted, and the discs
  moved summed. Procedures take no parameters, so the disc count N is global: each call
  gives it back as it found it. }
{ compare: M S }
VAR N, M, S, R: WORD;
PROCEDURE Hanoi;
BEGIN
  IF N > 0 THEN
  BEGIN
    N := N - 1;
    Hanoi;
    M := M + 1;
    S := S + N + 1;
    Hanoi;
    N := N + 1
  END
END;
BEGIN
  M := 0;
  S := 0;
  FOR R := 1 TO 3 DO
  BEGIN
    N := 12;
    Hanoi
  END;
END.
