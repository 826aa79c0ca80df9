{ error 4: Number too large }
VAR X: WORD; BEGIN
X := 1 +
70000;{ read up to here }
END.