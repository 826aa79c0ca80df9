{ Latin and Cyrillic text in both cases prints as capitals of the 64-column font, and
  the signs have glyphs of their own. }
{ screen 0: Hello, World! Привет, мир! }
{ screen 1: ЁЖИК В ТУМАНЕ }
{ screen 2: АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ }
{ screen 3: abcdefghijklmnopqrstuvwxyz 0123456789 }
{ screen 4: ~|()[]<>=+-*/\^_.,:;!?@#$%&'" }
VAR S: STRING[40];
BEGIN
  CLRSCR;
  S := 'Привет, мир!';
  WRITELN('Hello, World! ', S);
  WRITELN('Ёжик в тумане');
  WRITELN('абвгдежзийклмнопрстуфхцчшщъыьэюя');
  WRITELN('ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789');
  WRITELN('~|()[]<>=+-*/\^_.,:;!?@#$%&''"')
END.
