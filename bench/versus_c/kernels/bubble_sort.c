/* Bubble sort of 64 words, filled in a scrambled order first. */
unsigned int A[64];

void main(void) {
    unsigned int i, j, t;
    for (i = 1; i <= 64; ++i) A[i - 1] = (i * 37 + 11) % 101;
    for (i = 1; i <= 63; ++i)
        for (j = 0; j < 64 - i; ++j)
            if (A[j] > A[j + 1]) {
                t = A[j];
                A[j] = A[j + 1];
                A[j + 1] = t;
            }
}
