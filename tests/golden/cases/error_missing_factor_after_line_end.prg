{ error 4: Error in expression }
VAR X: WORD;
BEGIN
X := ;
END.
