{ error 2: Reserved identifier }
VAR N, Str0: { read up to here }WORD; BEGIN WRITELN('HI') END.