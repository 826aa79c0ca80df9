/* A multiplication by a constant and a division in every pass. */
unsigned int S, I;

void main(void) {
    unsigned int i;
    S = 0;
    for (i = 1; i <= 2000; ++i) S = S + i * 3 + i / 7;
    I = i;
}
