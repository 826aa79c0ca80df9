{ error 2: Uncompatible type }
VAR L: LONG; BEGIN READ(L){ read up to here } END.