{ error 2: Division by zero }
CONST A = 4; B = A / (A - 4); { read up to here } BEGIN END.