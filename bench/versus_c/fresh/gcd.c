/* Euclid's greatest common divisor of 24 x 24 pairs of multiples, summed. */
unsigned int S;

void main(void) {
    unsigned int i, j, a, b, t;
    S = 0;
    for (i = 1; i <= 24; ++i)
        for (j = 1; j <= 24; ++j) {
            a = i * 1009;
            b = j * 741;
            while (b != 0) {
                t = a % b;
                a = b;
                b = t;
            }
            S += a;
        }
}
