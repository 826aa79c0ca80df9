/* Ackermann's function A(2, 3) = 9, 20 times over: a recursive call as an argument. */
unsigned int S;

unsigned int ack(unsigned int m, unsigned int n) {
    if (m == 0) return n + 1;
    if (n == 0) return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}

void main(void) {
    unsigned int i;
    S = 0;
    for (i = 1; i <= 20; ++i) S += ack(2, 3);
}
