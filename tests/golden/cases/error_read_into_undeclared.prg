{ error 2: Uncompatible type }
BEGIN READLN(Q){ read up to here } END.