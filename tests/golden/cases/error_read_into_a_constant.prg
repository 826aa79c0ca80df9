{ error 3: Uncompatible type }
CONST Name = 'ANN';
BEGIN READ(Name){ read up to here } END.