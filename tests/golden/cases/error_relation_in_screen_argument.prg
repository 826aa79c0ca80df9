{ error 2: Relation not allowed here }
BEGIN BORDER(1 <> 2) END.