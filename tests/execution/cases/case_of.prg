{ CASE over every label form: numbers, lists, ranges, named constants as labels and bounds,
  a range that holds nothing, ELSE with several statements, no ELSE, the ends of the word,
  a CASE nested in an arm, and a value computed once (an arm that changes it runs alone). }
{ screen 0: -ACA-BBB--B-- }
{ word _X: 1 }
{ word _Y: 6 }
{ word _Z: 7 }
{ word _N: 12 }
{ word _I: 13 }
{ word _J: 2 }
{ word _E: 301 }
CONST Five = 5; Ten = 10; Top = 65535; BelowTop = Top - 1;
VAR I, J, X, Y, Z, N, E, W: WORD; S: STRING[40];
BEGIN
  FOR I := 0 TO 12 DO
    CASE I OF
      1, 3: S := S + 'a';
      Five..7, Ten: S := S + 'b';
      9..8: S := S + 'never';
      2: BEGIN S := S + 'c'; X := X + 1 END;
    ELSE
      S := S + '-'; Y := Y + 1
    END;
  WRITELN(S);
  CASE X + 1 OF 2: Z := 7 END;
  CASE X OF 5: Z := 0; END;
  J := 1;
  CASE J OF
    1: J := 2;
    2: J := 99
  END;
  FOR W := 0 TO 3 DO
    CASE W OF
      0, 2: CASE W / 2 OF 0: N := N + 1; 1: N := N + 10 END
    ELSE N := N * 1
    END;
  N := N + 1;
  W := Top;
  CASE W OF 0: E := 1; BelowTop: E := 2; Top: E := 3 END;
  W := 0;
  CASE W OF 1..Top: E := E + 1000; 0: E := E * 10 END;
  W := 65534;
  CASE W OF 0..1: E := 0; 65530..Top: E := E + 1 END;
  E := E * 10 + 1 - 10
END.
