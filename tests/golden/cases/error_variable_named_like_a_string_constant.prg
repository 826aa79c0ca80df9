{ error 2: Reserved identifier }
VAR N, Str0: WORD; BEGIN WRITELN('HI') END.