{ INKEY and KEYDOWN with keys held through zxrun: none, one, two at once, with caps shift
  and with symbol shift. INKEY gives the first key in the order of the half-rows; KEYDOWN
  sees each key held, whatever else is held with it; READ still reads after them. }
{ keys: <HOLD Q+P 10><HOLD CAPS+A 10><HOLD SYMBOL+P 10><HOLD CAPS+5 10><HOLD ENTER 10> }
{ keys: <HOLD SPACE 10><HOLD 7 10>hi<ENTER> }
{ word _NONE: 0 }
{ word _BOTH: 2 }
{ word _FIRST: 81 }
{ word _OTHERS: 0 }
{ word _CAPSA: 65 }
{ word _CAPSDOWN: 1 }
{ word _SYMP: 34 }
{ word _SYMDOWN: 1 }
{ word _LEFT: 8 }
{ word _ENTERK: 13 }
{ word _SPACEK: 32 }
{ word _SEVEN: 55 }
{ word _SEVENDOWN: 1 }
{ screen 0: HI }
VAR NONE, BOTH, FIRST, OTHERS, CAPSA, CAPSDOWN, SYMP, SYMDOWN, LEFT, ENTERK, SPACEK, SEVEN,
    SEVENDOWN, K: WORD;
    S: STRING[5];

{ Waits until no key is held, then for a key. }
PROCEDURE NextKey;
BEGIN
  REPEAT UNTIL INKEY = 0;
  REPEAT K := INKEY UNTIL K <> 0
END;

BEGIN
  CLRSCR;
  NONE := INKEY + KEYDOWN(81) + KEYDOWN(13);
  REPEAT K := INKEY UNTIL K <> 0;
  FIRST := K;
  BOTH := KEYDOWN(81) + KEYDOWN(112);
  OTHERS := KEYDOWN(87) + KEYDOWN(0) + KEYDOWN(337) + KEYDOWN(33);
  NextKey; CAPSA := K; CAPSDOWN := KEYDOWN(65);
  NextKey; SYMP := K; SYMDOWN := KEYDOWN(80);
  NextKey; LEFT := K;
  NextKey; ENTERK := K;
  NextKey; SPACEK := K;
  NextKey; SEVEN := K; SEVENDOWN := KEYDOWN(55);
  READ(S)
END.
