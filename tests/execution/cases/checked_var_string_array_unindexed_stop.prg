{ A checked build stops a write through an ARRAYSTRING VAR parameter without an index when }
{ the element addressed last lies in another array, before anything is written. }
{ checked }
{ border: 2 }
{ screen 0: X }
{ screen 1: INDEX OUT OF RANGE IN LINE 10 }
{ screen 2: }
VAR G, H: ARRAYSTRING[3, 5];
PROCEDURE P(VAR Z: ARRAYSTRING[3, 5]);
BEGIN Z := 'X' END;
BEGIN
  CLRSCR;
  G[3] := 'A'; P(G); WRITELN(G[3]);
  H[1] := 'B'; P(G);
  WRITELN(H[1])
END.
