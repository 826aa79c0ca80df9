{ error 2: Uncompatible type }
BEGIN READLN(Q) END.