/* Counts where a four-byte pattern occurs in 1200 pseudo-random bytes of 0..3. */
unsigned char T[1200];
const unsigned char P[4] = {1, 3, 0, 2};
unsigned int FOUND;

void main(void) {
    unsigned int i, k, x;
    x = 7;
    for (i = 0; i < 1200; ++i) {
        x = x * 75 + 74;
        T[i] = x >> 14;
    }
    FOUND = 0;
    for (i = 0; i < 1197; ++i) {
        for (k = 0; k < 4; ++k)
            if (T[i + k] != P[k]) break;
        if (k == 4) ++FOUND;
    }
}
