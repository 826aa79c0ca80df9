{ error 2: Relation not allowed here }
VAR A: WORD; BEGIN REPEAT UNTIL (A > 1) * (A > 2) END.