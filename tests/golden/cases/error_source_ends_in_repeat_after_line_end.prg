{ error 3: Name Expected }
BEGIN REPEAT CLRSCR;
