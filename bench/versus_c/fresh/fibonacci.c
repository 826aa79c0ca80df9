/* The Fibonacci numbers below 20000, 400 times over: their count and their sum. */
unsigned int N, S;

void main(void) {
    unsigned int r, a, b, k;
    N = 0;
    S = 0;
    for (r = 1; r <= 400; ++r) {
        a = 0;
        k = 1;
        while (k < 20000) {
            b = a + k;
            a = k;
            k = b;
            ++N;
            S += a;
        }
    }
}
