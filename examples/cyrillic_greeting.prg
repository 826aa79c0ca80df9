{ A greeting in Russian: Cyrillic letters of either case print as capitals of the
  64-column font. The source is in the Windows-1251 code page. }
PROGRAM Privet;
VAR NAME: STRING[24];
BEGIN
  CLRSCR;
  WRITELN('Здравствуй, мир!');
  WRITE('Как тебя зовут? ');
  READLN(NAME);
  WRITELN('Привет, ', NAME, '! Съешь ещё этих мягких французских булок.')
END.
