{ Towers of Hanoi by recursion with four value parameters, two of them bytes: each
  activation keeps its own, so the moves come out in order. }
{ screen 0: 1>3 1>2 3>2 1>3 2>1 2>3 1>3 }
{ word _MOVES: 7 }
VAR MOVES: WORD;
PROCEDURE HANOI(N: WORD; SRC, DST: BYTE; VIA: WORD);
BEGIN
  IF N > 0 THEN
  BEGIN
    HANOI(N - 1, SRC, VIA, DST);
    WRITE(SRC, '>', DST, ' ');
    MOVES := MOVES + 1;
    HANOI(N - 1, VIA, DST, SRC)
  END
END;
BEGIN
  CLRSCR;
  HANOI(3, 1, 3, 2)
END.
