{ error 2: Unexpected end of file in comment }
BEGIN (*) END.