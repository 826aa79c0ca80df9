{ error 2: Name Expected }
VAR Count, Case { read up to here }: WORD; BEGIN END.