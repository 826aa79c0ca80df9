{ error 2: Relation not allowed here }
VAR A: WORD; BEGIN IF A = (A = { read up to here }1) THEN CLRSCR; END.