{ A string built by appending in a loop, up to its declared length. }
{ compare: S I }
VAR S: STRING[100];
    I: WORD;
BEGIN
  S := '';
  FOR I := 1 TO 60 DO S := S + 'AB'
END.
