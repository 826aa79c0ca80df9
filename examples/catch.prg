{ Catch the falling stars: hold O and P to move the bat along the bottom of the screen.
  A star caught scores a point and chirps; three stars missed end the game. The stars
  fall faster as the score grows. Keys as they are held (KEYDOWN), a random column for
  each star (RANDOM), sound (BEEP), the bat and the stars drawn in attribute cells (POKE),
  the ground in pixels (LINE), and the frame counter for the game's pace (FRAMES). }
{ The keys scripts/demo.sh types: }
{ keys: x<HOLD P 40><HOLD O 80><HOLD P 60><HOLD O 30><HOLD P 90><HOLD O 50><HOLD O+P 20> }
PROGRAM Catch;
VAR BAT, STARX, STARY, SCORE, LIVES, PACE, TICK, NOW, CELL, CAUGHT: WORD;

PROCEDURE ShowScore;
BEGIN
  GOTOXY(0, 0);
  COLOR(56);
  WRITE('SCORE ', SCORE, '   LIVES ', LIVES, '  ')
END;

{ The bat is four cells of row 21 from column BAT. }
PROCEDURE PaintBat;
BEGIN
  FOR CELL := 22528 + 21 * 32 + BAT TO 22528 + 21 * 32 + BAT + 3 DO POKE(CELL, 16)
END;

PROCEDURE EraseBat;
BEGIN
  FOR CELL := 22528 + 21 * 32 + BAT TO 22528 + 21 * 32 + BAT + 3 DO POKE(CELL, 56)
END;

PROCEDURE NewStar;
BEGIN
  STARX := RANDOM(32);
  STARY := 2
END;

PROCEDURE StarCell;
BEGIN
  CELL := 22528 + STARY * 32 + STARX
END;

{ A star on row 21 is caught when it falls on the bat. }
PROCEDURE Landed;
BEGIN
  CAUGHT := 0;
  IF STARX >= BAT THEN IF STARX < BAT + 4 THEN CAUGHT := 1;
  IF CAUGHT = 1 THEN
  BEGIN
    SCORE := SCORE + 1;
    BEEP(20, 1500);
    IF PACE > 2 THEN IF SCORE % 5 = 0 THEN PACE := PACE - 1
  END
  ELSE
  BEGIN
    LIVES := LIVES - 1;
    BEEP(150, 110)
  END;
  NewStar
END;

PROCEDURE MoveStar;
BEGIN
  StarCell;
  POKE(CELL, 56);
  STARY := STARY + 1;
  IF STARY = 21 THEN Landed;
  StarCell;
  POKE(CELL, 48 + 6)
END;

BEGIN
  BORDER(0);
  COLOR(56);
  CLRSCR;
  LINE(0, 176, 255, 176);
  GOTOXY(18, 10);
  WRITE('CATCH THE STARS: HOLD O AND P');
  GOTOXY(24, 12);
  WRITE('PRESS ANY KEY');
  REPEAT UNTIL INKEY <> 0;
  RANDOMIZE;
  GOTOXY(18, 10);
  WRITE('                             ');
  GOTOXY(24, 12);
  WRITE('             ');
  BAT := 14; SCORE := 0; LIVES := 3; PACE := 8; TICK := 0;
  NewStar;
  ShowScore;
  PaintBat;
  REPEAT
    NOW := FRAMES;
    REPEAT UNTIL FRAMES <> NOW;
    EraseBat;
    IF KEYDOWN(79) = 1 THEN IF BAT > 0 THEN BAT := BAT - 1;
    IF KEYDOWN(80) = 1 THEN IF BAT < 28 THEN BAT := BAT + 1;
    PaintBat;
    TICK := TICK + 1;
    IF TICK >= PACE THEN
    BEGIN
      TICK := 0;
      MoveStar;
      ShowScore
    END
  UNTIL LIVES = 0;
  GOTOXY(27, 8);
  WRITE('GAME OVER');
  BEEP(400, 220)
END.
