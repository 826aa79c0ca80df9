/* A procedure with two WORD value parameters and a local, called 2000 times in a loop: it
   adds a point's coordinates into a sum and a checksum. */
unsigned int S, C;

void addpoint(unsigned int x, unsigned int y) {
    unsigned int t = x + y;
    S += t;
    C += x;
}

void main(void) {
    unsigned int i;
    S = 0;
    C = 0;
    for (i = 1; i <= 2000; ++i) addpoint(i, 7);
}
