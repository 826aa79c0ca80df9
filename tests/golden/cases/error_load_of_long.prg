{ error 2: Illegal variable type }
VAR L: LONG; X: WORD; BEGIN X := L + { read up to here }1 END.