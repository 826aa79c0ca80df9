{ A word and a byte written into the ROM and read back: the ROM keeps its own, so the reads
  give what the ROM holds, in every build. }
{ word _X: 3503 }
{ word _Y: 175 }
VAR X, Y: WORD;
BEGIN
  DPOKE(100, 5);
  X := DPEEK(100);
  POKE(100, 7);
  Y := PEEK(100);
END.
