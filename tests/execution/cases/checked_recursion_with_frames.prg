{ A runaway recursion whose procedure keeps a string parameter and an array local on the
  stack at every level stops at the call that would leave too little room for them, and
  returns to BASIC. }
{ checked }
{ border: 2 }
{ screen 0: STACK OVERFLOW IN LINE 13 }
VAR D: WORD;
PROCEDURE P(N: WORD; S: STRING[20]);
VAR L: ARRAYWORD[200];
BEGIN
  D := D + 1;
  L[1] := N;
  P(N + 1, S)
END;
BEGIN
  P(1, 'ABC')
END.
