{ A word counter as a new user writes one: the typed line is taken apart with POS and
  COPY, each word looked up among those seen, and the counts printed in columns; VAL
  picks out the numbers, and a repeated word shows its first and last letters. }
{ keys: the cat and THE dog  and 12 cats $1F<ENTER> }
{ screen 1: THE        2 TE }
{ screen 2: CAT        1 }
{ screen 3: AND        2 AD }
{ screen 4: DOG        1 }
{ screen 5: 12         1 # }
{ screen 6: CATS       1 }
{ screen 7: $1F        1 # }
{ screen 8: 7 WORDS, 9 IN ALL, NUMBERS 43 }
{ word _WORDS: 7 }
VAR Line: STRING[64]; Word: STRING[12]; Seen: ARRAYSTRING[16, 12];
    Count: ARRAYWORD[16]; Words, Total, Sum, I, J, Blank: WORD;
BEGIN
  CLRSCR;
  READLN(Line);
  Line := Line + ' ';
  WHILE LENGTH(Line) > 0 DO
  BEGIN
    Blank := POS(' ', Line);
    Word := COPY(Line, 1, Blank - 1);
    Line := COPY(Line, Blank + 1, 255);
    IF LENGTH(Word) > 0 THEN
    BEGIN
      Total := Total + 1;
      J := 0;
      FOR I := 1 TO Words DO IF Seen[I] = Word THEN J := I;
      IF J = 0 THEN
      BEGIN
        Words := Words + 1;
        J := Words;
        Seen[J] := Word
      END;
      Count[J] := Count[J] + 1
    END
  END;
  FOR I := 1 TO Words DO
  BEGIN
    Word := Seen[I];
    WRITE(Word, ' ':10 - LENGTH(Word), Count[I]:2);
    Sum := VAL(Word);
    IF VALOK = 1 THEN WRITE(' ', CHR(35));
    IF Count[I] > 1 THEN WRITE(' ', CHR(Word[1]), CHR(Word[LENGTH(Word)]));
    WRITELN
  END;
  Sum := 0;
  FOR I := 1 TO Words DO Sum := Sum + VAL(Seen[I]);
  WRITELN(Words, ' words, ', Total, ' in all, numbers ', Sum)
END.
