{ error 2: Relation not allowed here }
VAR A: WORD; T: ARRAYBYTE[3]; BEGIN IF T[A = { read up to here }1] THEN A := 1; END.