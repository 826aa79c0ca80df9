{ BEEP(1000, 100) plays a second (50 frames) and returns; the border keeps its colour. }
{ frames: 49 51 }
{ border: 3 }
BEGIN
  BORDER(3);
  BEEP(1000, 100)
END.
