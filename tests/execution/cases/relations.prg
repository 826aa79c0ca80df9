{ Every relational operator both ways, unsigned: 65535 is the greatest word.
  Each IF prints T when its relation holds and F when not. }
{ screen 0: TF TF TF TF TF TF TF TF TF TF TF TF }
VAR X, Y, BIG: WORD;
BEGIN
  CLRSCR;
  BIG := 65535;
  X := 3; Y := 3;
  IF X = Y THEN WRITE('T') ELSE WRITE('F');
  IF X = 4 THEN WRITE('T ') ELSE WRITE('F ');
  IF X <> 4 THEN WRITE('T') ELSE WRITE('F');
  IF X <> Y THEN WRITE('T ') ELSE WRITE('F ');
  IF BIG > X THEN WRITE('T') ELSE WRITE('F');
  IF X > BIG THEN WRITE('T ') ELSE WRITE('F ');
  IF X > 2 THEN WRITE('T') ELSE WRITE('F');
  IF X > Y THEN WRITE('T ') ELSE WRITE('F ');
  IF X < BIG THEN WRITE('T') ELSE WRITE('F');
  IF BIG < X THEN WRITE('T ') ELSE WRITE('F ');
  IF X < 4 THEN WRITE('T') ELSE WRITE('F');
  IF X < Y THEN WRITE('T ') ELSE WRITE('F ');
  IF X >= Y THEN WRITE('T') ELSE WRITE('F');
  IF X >= BIG THEN WRITE('T ') ELSE WRITE('F ');
  IF BIG >= X THEN WRITE('T') ELSE WRITE('F');
  IF X >= 4 THEN WRITE('T ') ELSE WRITE('F ');
  IF X <= Y THEN WRITE('T') ELSE WRITE('F');
  IF BIG <= X THEN WRITE('T ') ELSE WRITE('F ');
  IF X <= BIG THEN WRITE('T') ELSE WRITE('F');
  IF X <= 2 THEN WRITE('T ') ELSE WRITE('F ');
  IF 0 < BIG THEN WRITE('T') ELSE WRITE('F');
  IF BIG = 0 THEN WRITE('T ') ELSE WRITE('F ');
  IF BIG = (0 - 1) THEN WRITE('T') ELSE WRITE('F');
  IF 0 > BIG THEN WRITE('T ') ELSE WRITE('F ')
END.
