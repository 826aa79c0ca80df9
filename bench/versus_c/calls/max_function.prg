{ A function returning the larger of two words, called 2000 times in an expression. }
{ compare: S }
VAR I, S: WORD;
FUNCTION MAX(A, B: WORD): WORD;
BEGIN
  IF A > B THEN MAX := A ELSE MAX := B
END;
BEGIN
  S := 0;
  FOR I := 1 TO 2000 DO S := S + MAX(I, 1000)
END.
