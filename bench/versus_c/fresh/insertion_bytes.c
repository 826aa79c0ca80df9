/* Insertion sort of 300 pseudo-random bytes behind a sentinel 0, then a checksum. */
unsigned char A[301];
unsigned int S;

void main(void) {
    unsigned int i, j, x;
    unsigned char v;
    A[0] = 0;
    x = 1;
    for (i = 1; i < 301; ++i) {
        x = x * 221 + 53;
        A[i] = (x >> 8) % 255 + 1;
    }
    for (i = 2; i < 301; ++i) {
        v = A[i];
        for (j = i; A[j - 1] > v; --j) A[j] = A[j - 1];
        A[j] = v;
    }
    S = 0;
    for (i = 0; i < 301; ++i) S += A[i] * (i + 1);
}
