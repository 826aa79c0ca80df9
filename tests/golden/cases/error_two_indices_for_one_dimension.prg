{ error 2: ] Expected }
VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T[1, { read up to here }2] END.