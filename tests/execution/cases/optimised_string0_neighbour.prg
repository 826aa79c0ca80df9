{ A STRING[0] read as a number is a word: its length byte and the low byte of the word
  declared after it. A store to that word changes the string's number. }
{ word _Y: 0 }
{ word _Z: 1792 }
{ word _W: 7 }
VAR S0: STRING[0]; W, X, Y, Z: WORD;
BEGIN
  W := 5;
  W := X + S0;
  Y := S0;
  X := S0;
  W := 7;
  Z := S0
END.
