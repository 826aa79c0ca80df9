{ Multiplication and division at the ends of the word range: factors above 255 on both
  sides, divisors of 32768 and more (quotient 0 or 1), division by zero of a dividend
  above 255. }
{ word _M1: 1 }
{ word _M2: 23184 }
{ word _M3: 65535 }
{ word _M4: 33464 }
{ word _D1: 2 }
{ word _R1: 1 }
{ word _D2: 0 }
{ word _R2: 65534 }
{ word _D3: 65535 }
{ word _D4: 100 }
{ word _R4: 45 }
{ word _D5: 1 }
{ word _R5: 7232 }
{ word _R6: 0 }
{ word _DZ: 65535 }
{ word _RZ: 1000 }
VAR M1, M2, M3, M4, D1, R1, D2, R2, D3, D4, R4, D5, R5, R6, DZ, RZ, X: WORD;
BEGIN
  M1 := 65535 * 65535;
  M2 := 4660 * 4660;
  M3 := 255 * 257;
  M4 := 3 * 33000;
  D1 := 65535 / 32767;
  R1 := 65535 % 32767;
  D2 := 65534 / 65535;
  R2 := 65534 % 65535;
  D3 := 65535 / 1;
  D4 := 12345 / 123;
  R4 := 12345 % 123;
  D5 := 40000 / 32768;
  R5 := 40000 % 32768;
  R6 := 65535 % 255;
  X := 0;
  DZ := 1000 / X;
  RZ := 1000 % X
END.
