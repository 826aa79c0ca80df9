{ 100 x 100 nested FOR loops counting the pairs whose sum is a multiple of 3. }
{ compare: C }
VAR I, J, C: WORD;
BEGIN
  C := 0;
  FOR I := 1 TO 100 DO
    FOR J := 1 TO 100 DO
      IF ((I + J) % 3) = 0 THEN C := C + 1;
END.
