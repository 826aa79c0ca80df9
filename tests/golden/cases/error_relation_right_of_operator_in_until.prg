{ error 2: Relation not allowed here }
VAR A: WORD; BEGIN REPEAT UNTIL (A > 1) * (A > { read up to here }2) END.