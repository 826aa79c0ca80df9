/* Fibonacci by recursion: fib(20), 21891 calls. */
unsigned int F;

unsigned int fib(unsigned int n) {
    if (n < 2) return n;
    return fib(n - 1) + fib(n - 2);
}

void main(void) {
    F = fib(20);
}
