{ Fibonacci by recursion: fib(20), 21891 calls. }
{ compare: F }
VAR F: WORD;
FUNCTION FIB(N: WORD): WORD;
BEGIN
  IF N < 2 THEN FIB := N ELSE FIB := FIB(N - 1) + FIB(N - 2)
END;
BEGIN
  F := FIB(20)
END.
