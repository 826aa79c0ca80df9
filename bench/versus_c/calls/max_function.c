/* A function returning the larger of two words, called 2000 times in an expression. */
unsigned int S;

unsigned int max(unsigned int a, unsigned int b) {
    if (a > b) return a;
    return b;
}

void main(void) {
    unsigned int i;
    S = 0;
    for (i = 1; i <= 2000; ++i) S += max(i, 1000);
}
