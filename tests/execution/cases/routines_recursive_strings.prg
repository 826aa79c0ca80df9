{ A recursive procedure with a STRING value parameter and a STRING and an ARRAYBYTE local,
  and a recursive function with a STRING parameter and local: each activation keeps its
  own on the stack while the inner calls run. }
{ screen 0: ABXXX/AAA 27 }
{ screen 1: 7 QZZZQZZQZQ }
{ word _TOTAL: 27 }
VAR OUT: STRING[40]; TOTAL: WORD;
PROCEDURE REV(S: STRING[9]; N: BYTE);
VAR HEAD: STRING[1]; A: ARRAYBYTE[3]; K: WORD;
BEGIN
  A[1] := N; A[2] := N + 1; A[3] := N + 2;
  IF N > 0 THEN
  BEGIN
    HEAD := S;
    REV(S + 'X', N - 1);
    OUT := OUT + HEAD;
    TOTAL := TOTAL + A[1] + A[2] + A[3]
  END
  ELSE OUT := OUT + S + '/'
END;
FUNCTION CAT(S: STRING[5]; D: WORD): WORD;
VAR L: STRING[5];
BEGIN
  L := S;
  IF D = 0 THEN CAT := 1 ELSE CAT := CAT(L + 'Z', D - 1) + D;
  OUT := OUT + L
END;
BEGIN
  REV('AB', 3);
  WRITELN(OUT, ' ', TOTAL);
  OUT := '';
  WRITELN(CAT('Q', 3), ' ', OUT)
END.
