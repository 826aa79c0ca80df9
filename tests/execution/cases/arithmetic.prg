{ Every arithmetic operator on 16-bit unsigned words: wrap-around, precedence,
  division and remainder (division by zero gives 65535 and leaves the dividend). }
{ word _ADD: 65535 }
{ word _WRAPADD: 4 }
{ word _SUB: 1234 }
{ word _WRAPSUB: 65534 }
{ word _NEG: 65531 }
{ word _MUL: 56088 }
{ word _MULBIG: 2 }
{ word _MULWRAP: 34464 }
{ word _MULWORDS: 24764 }
{ word _MULSWAP: 3000 }
{ word _DIV: 1416 }
{ word _DIVBIG: 1 }
{ word _DIVSMALL: 22 }
{ word _MODSMALL: 2 }
{ word _MODV: 4 }
{ word _DIVZ: 65535 }
{ word _MODZ: 77 }
{ word _PREC: 23 }
{ word _PAREN: 35 }
{ byte _B: 44 }
{ screen 0: 65535 4 1234 65534 65531 }
{ screen 1: 56088 2 34464 1416 1 4 65535 77 23 35 44 }
VAR ADD, WRAPADD, SUB, WRAPSUB, NEG, MUL, MULBIG, MULWRAP, DIV, DIVBIG, MODV, DIVZ, MODZ,
    PREC, PAREN, X, MULWORDS, MULSWAP, DIVSMALL, MODSMALL: WORD;
    B: BYTE;
BEGIN
  CLRSCR;
  ADD := 65000 + 535;
  WRAPADD := 65535 + 5;
  SUB := 2000 - 766;
  WRAPSUB := 3 - 5;
  NEG := -5;
  MUL := 123 * 456;
  X := 32769;
  MULBIG := X * 2;
  MULWRAP := 1000 * 100;
  MULWORDS := 300 * 301;
  MULSWAP := 3 * 1000;
  DIV := 9916 / 7;
  DIVSMALL := 200 / 9;
  MODSMALL := 200 % 9;
  DIVBIG := 65535 / 40000;
  MODV := 9916 % 7;
  X := 0;
  DIVZ := 77 / X;
  MODZ := 77 % X;
  PREC := 3 + 4 * 5;
  PAREN := (3 + 4) * 5;
  B := 300;
  WRITELN(ADD, ' ', WRAPADD, ' ', SUB, ' ', WRAPSUB, ' ', NEG);
  WRITELN(MUL, ' ', MULBIG, ' ', MULWRAP, ' ', DIV, ' ', DIVBIG, ' ', MODV, ' ', DIVZ, ' ',
          MODZ, ' ', PREC, ' ', PAREN, ' ', B)
END.
