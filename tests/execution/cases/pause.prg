{ PAUSE(n) waits n frames of 1/50 s: 100 + 50 frames here. }
{ frames: 148 156 }
{ word _N: 50 }
VAR N: WORD;
BEGIN
  PAUSE(100);
  N := 50;
  PAUSE(N)
END.
