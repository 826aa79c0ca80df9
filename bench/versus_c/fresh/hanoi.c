/* Recursive Towers of Hanoi of 12 discs, three times: the moves counted, and the discs
   moved summed. */
unsigned int M, S;

static void hanoi(unsigned char n) {
    if (n > 0) {
        hanoi(n - 1);
        ++M;
        S += n;
        hanoi(n - 1);
    }
}

void main(void) {
    unsigned int r;
    M = 0;
    S = 0;
    for (r = 1; r <= 3; ++r) hanoi(12);
}
