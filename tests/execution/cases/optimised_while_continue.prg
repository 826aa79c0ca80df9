{ CONTINUE in a WHILE loop whose test -O copies behind the body jumps back to the head:
  that jump is not the loop's end, and the body after it runs only while the test holds. }
{ word _S: 100 }
{ word _I: 2 }
{ word _T: 3 }
VAR I, S, T: WORD;
BEGIN
  I := 0; S := 0;
  WHILE 2 > I DO BEGIN I := I + 1; IF I = 2 THEN CONTINUE; S := S + 100 END;
  T := 0;
  WHILE 5 > T DO BEGIN T := T + 1; IF T = 3 THEN BREAK END
END.
