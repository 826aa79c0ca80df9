{ error 2: Illegal variable type }
VAR L: LONG; X: WORD; BEGIN X := L + 1 END.