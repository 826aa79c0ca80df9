/* Sum of 1..10000 in a for loop, wrapping at 65536. */
unsigned int S, I;

void main(void) {
    unsigned int i;
    S = 0;
    for (i = 1; i <= 10000; ++i) S += i;
    I = i;
}
