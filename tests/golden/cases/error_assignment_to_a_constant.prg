{ error 3: Uncompatible type }
CONST Max = 3;
BEGIN Max { read up to here }:= 4 END.