{ An ARRAYSTRING passed as a VAR parameter and written without an index writes the caller's }
{ element addressed last; a checked build finds that element in the array the parameter }
{ stands for, not at the parameter's own cell. }
{ screen 0: X X }
VAR G: ARRAYSTRING[3, 5];
PROCEDURE P(VAR Z: ARRAYSTRING[3, 5]);
BEGIN Z := 'X' END;
BEGIN
  CLRSCR;
  G[3] := 'A'; P(G);
  G[1] := 'B'; P(G);
  WRITE(G[1], ' ', G[3])
END.
