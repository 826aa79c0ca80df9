{ error 2: Relation not allowed here }
VAR A: WORD; T: ARRAYBYTE[3]; BEGIN IF T[A = 1] THEN A := 1; END.