/* Newton's integer square root of 1500 numbers up to 63000, the roots summed. */
unsigned int S;

void main(void) {
    unsigned int k, n, x, y;
    S = 0;
    for (k = 1; k <= 1500; ++k) {
        n = k * 42;
        x = n;
        y = (x + 1) / 2;
        while (y < x) {
            x = y;
            y = (x + n / x) / 2;
        }
        S += x;
    }
}
