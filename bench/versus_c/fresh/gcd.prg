{ Euclid's greatest common divisor of 24 x 24 pairs of multiples, summed. }
{ compare: S }
VAR I, J, A, B, T, S: WORD;
BEGIN
  S := 0;
  FOR I := 1 TO 24 DO
    FOR J := 1 TO 24 DO
    BEGIN
      A := I * 1009;
      B := J * 741;
      WHILE B <> 0 DO
      BEGIN
        T := A % B;
        A := B;
        B := T
      END;
      S := S + A
    END;
END.
