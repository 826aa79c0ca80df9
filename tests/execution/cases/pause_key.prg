{ PAUSE(0) waits for a key, and so does a long PAUSE(n), as BASIC's PAUSE: the key that
  ends a pause is not typed into the READ after it. }
{ keys: xy }
{ keys: ok<ENTER> }
{ frames: 0 200 }
{ screen 0: OK }
VAR S: STRING[5];
BEGIN
  CLRSCR;
  PAUSE(0);
  PAUSE(60000);
  READ(S)
END.
