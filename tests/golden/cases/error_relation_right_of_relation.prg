{ error 2: Relation not allowed here }
VAR A: WORD; BEGIN IF A = (A = 1) THEN CLRSCR; END.