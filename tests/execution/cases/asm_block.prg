{ An ASM block adds two variables by their assembler names. Under -O nothing is known
  across it: the block changes HL and A behind the optimiser's back. }
{ word _A: 5 }
{ word _B: 7 }
{ word _C: 12 }
{ word _D: 5 }
{ screen 0: 12 }
VAR A, B, C, D: WORD;
BEGIN
  CLRSCR;
  A := 5;
  B := 7;
  ASM
        ld   hl,(_A)
        ld   de,(_B)
        add  hl,de
        ld   (_C),hl
        ld   hl,0          ; HL held A before the block
  END;
  D := A;
  WRITE(C)
END.
