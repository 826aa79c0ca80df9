{ error 3: Duplicate identifier }
VAR Max: WORD;
CONST Max = { read up to here }4; BEGIN END.