{ unchecked }
{ Outside 1..its length a string has no character: a read gives 0, a write changes
  nothing, not even the bytes behind the string. }
{ screen 0: 0 0 0 0 0 0 }
{ screen 1: AB 2 }
{ byte _AFTER: 7 }
VAR S: STRING[2]; AFTER: BYTE; I: WORD;
BEGIN
  CLRSCR;
  AFTER := 7;
  S := 'A';
  I := 0;
  WRITELN(S[0], ' ', S[2], ' ', S[I], ' ', S[I + 2], ' ', S[256], ' ', S[I + 257]);
  S[2] := 66; S[3] := 67; S[0] := 1;
  S := S + 'B';
  S[3] := 67;
  WRITELN(S, ' ', LENGTH(S))
END.
