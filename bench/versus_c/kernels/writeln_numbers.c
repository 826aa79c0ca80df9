/* 1..200 printed a line each through the ROM (RST 16), scrolling. */
unsigned int I;

/* The character in A (SDCC passes a first byte argument there). */
static void put(unsigned char c) __naked {
    (void)c;
    __asm
        rst 16
        ret
    __endasm;
}

static void open_screen(void) __naked {
    __asm
        ld  a,#2
        jp  5633        ; CHAN-OPEN: stream 2, the upper screen
    __endasm;
}

static void print_number(unsigned int n) {
    unsigned char digits[5];
    unsigned char count = 0;
    do {
        digits[count++] = '0' + n % 10;
        n /= 10;
    } while (n);
    while (count) put(digits[--count]);
}

void main(void) {
    unsigned int i;
    open_screen();
    for (i = 1; i <= 200; ++i) {
        print_number(i);
        *(unsigned char *)23692 = 255;  /* SCR_CT: scroll without asking */
        put(13);
    }
    I = i;
}
