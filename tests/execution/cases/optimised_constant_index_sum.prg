{ An element whose index is a sum of constants (a named constant plus a number, or a sum
  that passes 65535 and wraps) is the element of the whole sum, as it is without -O. }
{ word _X: 33 }
{ word _Y: 242 }
{ word _Z: 33 }
{ word _W: 5 }
{ word _V: 7 }
CONST K = 2; Top = 65535;
VAR A: ARRAYWORD[4]; G: ARRAYWORD[2, 3]; X, Y, Z, W, V: WORD;
BEGIN
  A[1] := 11; A[2] := 22; A[3] := 33; A[4] := 44;
  X := A[K + 1];
  A[K + 2] := 7;
  Y := A[0 + 1] * A[K + 0];
  Z := A[Top + 4];
  G[K, K + 1] := 5;
  W := G[2, 3];
  V := A[4]
END.
