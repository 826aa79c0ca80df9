{ error 2: Name Expected }
BEGIN CLRSCR