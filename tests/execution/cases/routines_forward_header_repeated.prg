{ A FORWARD routine's body that repeats its whole header, parameter names included. }
{ screen 0: 21 3 }
{ word _R: 3 }
VAR R, N: WORD;
FUNCTION Half(N: WORD): WORD; FORWARD;
PROCEDURE Steps(VAR Count: WORD; N: WORD); FORWARD;
FUNCTION Half(N: WORD): WORD;
BEGIN
  Half := N / 2
END;
PROCEDURE Steps(VAR Count: WORD; N: WORD);
BEGIN
  IF N > 1 THEN BEGIN Count := Count + 1; Steps(Count, Half(N)) END
END;
BEGIN
  CLRSCR;
  N := 42;
  Steps(R, 10);
  WRITE(Half(N), ' ', R)
END.
