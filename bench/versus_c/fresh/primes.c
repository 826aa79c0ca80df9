/* Counts the primes up to 3000 by trial division. */
unsigned int C;

void main(void) {
    unsigned int n, d, p;
    C = 0;
    for (n = 2; n <= 3000; ++n) {
        p = 1;
        for (d = 2; d * d <= n; ++d)
            if (n % d == 0) {
                p = 0;
                break;
            }
        C += p;
    }
}
