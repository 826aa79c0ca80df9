{ Guess the number from 1 to 100. The secret number is stirred from the first letter and
  the length of the player's name, so each name plays a different game. }
PROGRAM Guess;
VAR NAME: STRING[20];
    SEED, SECRET, TRIES: WORD;
    G: BYTE;
    DONE: BYTE;
BEGIN
  CLRSCR;
  WRITELN('Guess my number!');
  WRITE('What is your name? ');
  READLN(NAME);
  SEED := NAME;
  SEED := SEED * 75 + 74;
  SEED := SEED * 75 + 74;
  SECRET := SEED % 100 + 1;
  WRITELN('Hello, ', NAME, '. I think of a number from 1 to 100.');
  TRIES := 0;
  DONE := 0;
  REPEAT
    WRITE('Your guess: ');
    READLN(G);
    TRIES := TRIES + 1;
    IF G < SECRET THEN WRITELN('  Too small.');
    IF G > SECRET THEN WRITELN('  Too big.');
    IF G = SECRET THEN DONE := 1;
  UNTIL DONE = 1;
  WRITELN('Right! ', NAME + ' found it in ', TRIES, ' tries.')
END.
