{ error 7: Error in expression }
VAR X: WORD;
BEGIN
X := 1 +


;{ read up to here }
END.