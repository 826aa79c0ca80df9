{ RANDOM(N) gives 0..N - 1, evenly: 10,000 draws of RANDOM(10) put 900..1100 in each of
  the ten (three standard deviations of a fair die's count). RANDOMIZE(S) starts the
  same sequence again; every seed, 0 too, starts one whose period is 65535; RANDOM(0) is 0. }
{ word _EVEN: 1 }
{ word _BELOW: 1 }
{ word _SAME: 1 }
{ word _PERIOD: 65535 }
{ word _ZEROSEED: 65535 }
{ word _NONE: 0 }
VAR COUNT: ARRAYWORD[10]; I, R, EVEN, BELOW, SAME, PERIOD, ZEROSEED, NONE, A, B: WORD;
BEGIN
  RANDOMIZE(4242);
  BELOW := 1;
  FOR I := 1 TO 10000 DO
  BEGIN
    R := RANDOM(10);
    IF R > 9 THEN BELOW := 0;
    COUNT[R + 1] := COUNT[R + 1] + 1
  END;
  EVEN := 1;
  FOR I := 1 TO 10 DO
  BEGIN
    IF COUNT[I] < 900 THEN EVEN := 0;
    IF COUNT[I] > 1100 THEN EVEN := 0
  END;
  RANDOMIZE(99); A := RANDOM(60000) + RANDOM(7) * 3;
  RANDOMIZE(99); B := RANDOM(60000) + RANDOM(7) * 3;
  IF A = B THEN SAME := 1;
  NONE := RANDOM(0);
  RANDOMIZE(1);
  ASM
        ld   bc,0
period
        push bc
        ld   hl,0
        call random
        pop  bc
        inc  bc
        ld   hl,(random_state)
        dec  hl
        ld   a,h
        or   l
        jr   nz,period
        ld   (_PERIOD),bc
  END;
  RANDOMIZE(0);
  ASM
        ld   bc,0
zero_seed
        push bc
        ld   hl,0
        call random
        pop  bc
        inc  bc
        ld   hl,(random_state)
        dec  hl
        ld   a,h
        or   l
        jr   nz,zero_seed
        ld   (_ZEROSEED),bc
  END
END.
