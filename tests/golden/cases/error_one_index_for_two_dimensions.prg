{ error 2: , Expected }
VAR M: ARRAYWORD[2, 2]; X: WORD; BEGIN X := M[1] { read up to here }END.