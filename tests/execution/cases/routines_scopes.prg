{ A local hides the global of the same name, which stays unchanged; a VAR parameter that
  aliases a global which the procedure also writes directly sees every write at once. }
{ word _D: 7 }
{ word _G: 21 }
{ word _R: 20 }
VAR D, G, R: WORD;
PROCEDURE LOCALD;
VAR D: WORD;
BEGIN
  D := 100;
  R := D
END;
PROCEDURE ALIAS(VAR V: WORD);
BEGIN
  G := 10;
  V := V + 10;
  R := V;
  G := G + 1;
END;
BEGIN
  D := 7;
  LOCALD;
  ALIAS(G)
END.
