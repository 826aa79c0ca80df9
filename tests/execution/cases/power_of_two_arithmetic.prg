{ Quotients and remainders by every power of two from 2 to 32768, a bit of a quotient
  tested in each form a condition takes, and constant products, on words
  of mixed bits, all bits, none and the top one alone. B gathers the bits that the tests
  find, so it is each word without its lowest bit; Z counts the zero bits that half of the
  tests find. }
{ word _Q: 30280 }
{ word _R: 54766 }
{ word _B: 30308 }
{ word _Z: 26 }
{ word _P: 2054 }
VAR T, Q, R, B, Z, P: WORD;
PROCEDURE Check;
BEGIN
  Q := Q + T / 2 + T / 4 + T / 8 + T / 16 + T / 32 + T / 64 + T / 128 + T / 256 + T / 512 + T / 1024 + T / 2048 + T / 4096 + T / 8192 + T / 16384 + T / 32768;
  R := R + T % 2 + T % 4 + T % 8 + T % 16 + T % 32 + T % 64 + T % 128 + T % 256 + T % 512 + T % 1024 + T % 2048 + T % 4096 + T % 8192 + T % 16384 + T % 32768;
  IF (T / 2) % 2 <> 0 THEN B := B + 2;
  IF (T / 4) % 2 = 0 THEN Z := Z + 1 ELSE B := B + 4;
  IF (T / 8) % 2 <> 1 THEN Z := Z + 1 ELSE B := B + 8;
  IF (T / 16) % 2 = 1 THEN B := B + 16;
  IF (T / 32) % 2 <> 0 THEN B := B + 32;
  IF (T / 64) % 2 = 0 THEN Z := Z + 1 ELSE B := B + 64;
  IF (T / 128) % 2 <> 1 THEN Z := Z + 1 ELSE B := B + 128;
  IF (T / 256) % 2 = 1 THEN B := B + 256;
  IF (T / 512) % 2 <> 0 THEN B := B + 512;
  IF (T / 1024) % 2 = 0 THEN Z := Z + 1 ELSE B := B + 1024;
  IF (T / 2048) % 2 <> 1 THEN Z := Z + 1 ELSE B := B + 2048;
  IF (T / 4096) % 2 = 1 THEN B := B + 4096;
  IF (T / 8192) % 2 <> 0 THEN B := B + 8192;
  IF (T / 16384) % 2 = 0 THEN Z := Z + 1 ELSE B := B + 16384;
  IF (T / 32768) % 2 <> 1 THEN Z := Z + 1 ELSE B := B + 32768;
  P := P + T * 1009 + T * 741 + T * 100 + T * 255 + T * 3000
END;
BEGIN
  Q := 0; R := 0; B := 0; Z := 0; P := 0;
  T := 41234; Check;
  T := 65535; Check;
  T := 21845; Check;
  T := 0; Check;
  T := 32768; Check;
END.
