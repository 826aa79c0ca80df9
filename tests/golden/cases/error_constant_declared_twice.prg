{ error 3: Duplicate identifier }
CONST Max = 3;
CONST Max { read up to here }= 4; BEGIN END.