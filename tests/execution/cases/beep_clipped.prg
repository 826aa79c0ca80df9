{ Pitches out of the beeper's reach are taken as the nearest it plays, and each tone
  still lasts its milliseconds: half a second at 20 Hz and half a second at 10,000 Hz. No
  milliseconds, no tone. }
{ frames: 48 53 }
BEGIN
  BEEP(500, 5);
  BEEP(500, 20000);
  BEEP(0, 440)
END.
