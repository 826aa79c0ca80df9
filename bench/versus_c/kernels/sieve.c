/* The sieve of Eratosthenes up to 2000, counting the primes. */
unsigned char F[2001];
unsigned int COUNT;

void main(void) {
    unsigned int i, j;
    for (i = 2; i <= 2000; ++i) F[i] = 1;
    COUNT = 0;
    for (i = 2; i <= 2000; ++i)
        if (F[i] == 1) {
            ++COUNT;
            for (j = i + i; j <= 2000; j += i) F[j] = 0;
        }
}
