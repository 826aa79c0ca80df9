{ String relations compare code by code: the first codes that differ decide, a string is
  less than a longer one that begins with it, equal means the same length and codes, and
  small and capital letters are one code. Each IF prints T when its relation holds and F
  when not. Two strings emptied from different texts are equal. After a comparison HL
  holds right - left of the deciding pair, so (S < T) = 1 holds for ABC and ABD. }
{ screen 0: TF TF TF TF TF TF }
{ screen 1: TF TF TF TF TF }
{ screen 2: A AA AAA }
{ word _N: 3 }
VAR S, T, E, F: STRING[10]; A: ARRAYSTRING[2, 5]; N: WORD;
BEGIN
  CLRSCR;
  S := 'ABC'; T := 'ABD';
  IF S < T THEN WRITE('T') ELSE WRITE('F');
  IF T < S THEN WRITE('T ') ELSE WRITE('F ');
  IF S = 'abc' THEN WRITE('T') ELSE WRITE('F');
  IF 'AB' = 'AC' THEN WRITE('T ') ELSE WRITE('F ');
  IF S < 'ABCD' THEN WRITE('T') ELSE WRITE('F');
  IF S >= 'ABCD' THEN WRITE('T ') ELSE WRITE('F ');
  E := 'xyz'; E := ''; F := 'q'; F := '';
  IF E = F THEN WRITE('T') ELSE WRITE('F');
  IF E <> F THEN WRITE('T ') ELSE WRITE('F ');
  IF S <> T THEN WRITE('T') ELSE WRITE('F');
  IF S <= 'ABB' THEN WRITE('T ') ELSE WRITE('F ');
  IF S >= 'ABC' THEN WRITE('T') ELSE WRITE('F');
  IF S > S THEN WRITE('T ') ELSE WRITE('F ');
  WRITELN;
  A[1] := 'Zed'; A[2] := 'Amy';
  IF A[1] > A[2] THEN WRITE('T') ELSE WRITE('F');
  IF A[2] >= A[1] THEN WRITE('T ') ELSE WRITE('F ');
  IF (S < T) = 1 THEN WRITE('T') ELSE WRITE('F');
  IF S = T = 0 THEN WRITE('T ') ELSE WRITE('F ');
  IF '' < A[2] THEN WRITE('T') ELSE WRITE('F');
  IF A[2] <= '' THEN WRITE('T ') ELSE WRITE('F ');
  IF S = 'ABC' = 0 THEN WRITE('T') ELSE WRITE('F');
  IF T <= S THEN WRITE('T ') ELSE WRITE('F ');
  IF 'Amy' = A[2] THEN WRITE('T') ELSE WRITE('F');
  IF 'Amy' > A[2] THEN WRITE('T ') ELSE WRITE('F ');
  WRITELN;
  E := '';
  N := 0;
  WHILE E < 'AAA' DO
  BEGIN
    E := E + 'A';
    N := N + 1;
    WRITE(E, ' ')
  END
END.
