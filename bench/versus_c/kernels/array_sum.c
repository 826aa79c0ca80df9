/* A one-dimensional array filled, then summed from the back. */
unsigned int A[500];
unsigned int S, I;

void main(void) {
    unsigned int i;
    for (i = 1; i <= 500; ++i) A[i - 1] = i;
    S = 0;
    for (i = 500; i > 0; --i) S += A[i - 1];
    I = i;
}
