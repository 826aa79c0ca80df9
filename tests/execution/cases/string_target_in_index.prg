{ A STRING read as a word in an index of its own assignment finds it as the plain build
  has it there: S keeps its value while S + 'Y' is built apart, T already holds 'UV'. }
{ screen 0: XYC }
{ screen 1: UVA }
VAR S, T: STRING[10];
    A: ARRAYSTRING[3, 5];
BEGIN
  A[1] := 'a'; A[2] := 'b'; A[3] := 'c';
  S := 'X';
  S := S + 'Y' + A[(S % 3) + 1];
  T := 'Q';
  T := 'UV' + A[(T % 3) + 1];
  WRITELN(S);
  WRITELN(T)
END.
