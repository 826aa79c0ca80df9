{ error 4: Error in expression }
VAR X: WORD;
BEGIN
X := ;{ read up to here }
END.
