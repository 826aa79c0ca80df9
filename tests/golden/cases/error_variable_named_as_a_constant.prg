{ error 3: Duplicate identifier }
CONST Max = 3;
VAR Max { read up to here }: WORD; BEGIN END.