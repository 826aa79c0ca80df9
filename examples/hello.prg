{ The smallest greeting: clear the screen and say hello in the 64-column font. }
PROGRAM Hello;
BEGIN
  CLRSCR;
  WRITELN('Hello, world!');
  WRITELN('Velmar prints 64 columns on the ZX Spectrum.')
END.
