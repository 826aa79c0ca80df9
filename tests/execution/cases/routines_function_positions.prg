{ A function in every place an expression stands: an assignment, both sides of a relation,
  an index, FOR bounds, WRITE arguments and the argument of another call. A call that never
  sets the result returns 0. }
{ screen 0: 9 19 YES 3 0 }
{ word _X: 19 }
{ word _SUM: 12 }
{ word _NONE: 0 }
VAR X, I, SUM, NONE: WORD; T: ARRAYWORD[5];
FUNCTION MAX(A, B: WORD): WORD;
BEGIN
  IF A > B THEN MAX := A ELSE MAX := B
END;
FUNCTION THREE: WORD;
BEGIN
  THREE := 3
END;
FUNCTION NOTHING(A: WORD): WORD;
BEGIN
  IF A > 100 THEN NOTHING := A
END;
BEGIN
  CLRSCR;
  X := MAX(4, 9) + MAX(MAX(1, 10), 2);
  T[THREE] := 7;
  SUM := 0;
  FOR I := THREE - 2 TO MAX(2, THREE) DO SUM := SUM + I + T[I] - T[I];
  SUM := SUM + T[MAX(1, THREE)] - 1 + 0 * MAX(0, 0) - THREE + THREE;
  NONE := NOTHING(5);
  WRITE(MAX(9, 2), ' ', X, ' ');
  IF MAX(X, 1) > THREE THEN WRITE('YES ') ELSE WRITE('NO ');
  WRITE(THREE, ' ', NOTHING(1))
END.
