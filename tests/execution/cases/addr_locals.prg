{ ADDR of a procedure's local is its own cell; of a VAR parameter, the variable it stands
  for, whole or an element of it. }
{ word _G: 12 }
{ word _R: 9 }
{ screen 0: 12 9 }
VAR G, R: WORD; A: ARRAYBYTE[3];
PROCEDURE SetIt(VAR V: WORD; W: WORD);
VAR L: WORD;
BEGIN
  L := 5;
  DPOKE(ADDR(V), W + DPEEK(ADDR(L)))
END;
PROCEDURE Bytes(VAR B: ARRAYBYTE[3]);
BEGIN
  POKE(ADDR(B[2]), 9)
END;
BEGIN
  CLRSCR;
  SetIt(G, 7);
  Bytes(A);
  R := A[2];
  WRITE(G, ' ', R)
END.
