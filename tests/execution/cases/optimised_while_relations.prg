{ A WHILE loop over each relational operator, against a number and against a variable,
  and over chains that compare the difference the first relation leaves; each body begins
  by reading the loop's variable, and each loop runs once more with a call at the body's
  end. R1..R9 sum what the loops' variables were in their bodies, Q1..Q9 the same with the
  call. }
{ word _R1: 6 }
{ word _R2: 3 }
{ word _R3: 6 }
{ word _R4: 6 }
{ word _R5: 6 }
{ word _R6: 1 }
{ word _R7: 3 }
{ word _R8: 6 }
{ word _R9: 5 }
{ word _Q1: 6 }
{ word _Q2: 3 }
{ word _Q3: 6 }
{ word _Q4: 6 }
{ word _Q5: 6 }
{ word _Q6: 1 }
{ word _Q7: 3 }
{ word _Q8: 6 }
{ word _Q9: 5 }
{ word _D: 0 }
VAR I, L, D, R1, R2, R3, R4, R5, R6, R7, R8, R9, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9: WORD;

PROCEDURE P;
BEGIN
  D := 0
END;

BEGIN
  I := 3; WHILE I > 0 DO BEGIN R1 := R1 + I; I := I - 1 END;
  I := 0; WHILE I < 3 DO BEGIN R2 := R2 + I; I := I + 1 END;
  I := 0; WHILE I <= 3 DO BEGIN R3 := R3 + I; I := I + 1 END;
  I := 3; WHILE I >= 1 DO BEGIN R4 := R4 + I; I := I - 1 END;
  I := 0; WHILE I <> 4 DO BEGIN R5 := R5 + I; I := I + 1 END;
  I := 1; WHILE I = 1 DO BEGIN R6 := R6 + I; I := I + 1 END;
  L := 3; I := 0; WHILE L > I DO BEGIN R7 := R7 + I; I := I + 1 END;
  L := 0; I := 3; WHILE I > L > 0 DO BEGIN R8 := R8 + I; I := I - 1 END;
  I := 0; WHILE (I <= 2) > 0 DO BEGIN R9 := R9 + I + 2; I := I + 1 END;

  I := 3; WHILE I > 0 DO BEGIN Q1 := Q1 + I; I := I - 1; P END;
  I := 0; WHILE I < 3 DO BEGIN Q2 := Q2 + I; I := I + 1; P END;
  I := 0; WHILE I <= 3 DO BEGIN Q3 := Q3 + I; I := I + 1; P END;
  I := 3; WHILE I >= 1 DO BEGIN Q4 := Q4 + I; I := I - 1; P END;
  I := 0; WHILE I <> 4 DO BEGIN Q5 := Q5 + I; I := I + 1; P END;
  I := 1; WHILE I = 1 DO BEGIN Q6 := Q6 + I; I := I + 1; P END;
  L := 3; I := 0; WHILE L > I DO BEGIN Q7 := Q7 + I; I := I + 1; P END;
  L := 0; I := 3; WHILE I > L > 0 DO BEGIN Q8 := Q8 + I; I := I - 1; P END;
  I := 0; WHILE (I <= 2) > 0 DO BEGIN Q9 := Q9 + I + 2; I := I + 1; P END
END.
