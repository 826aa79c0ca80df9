{ error 2: Relation not allowed here }
BEGIN BORDER(1 <> { read up to here }2) END.