/* A recursive quicksort of 200 words, the array passed as a VAR parameter; the words come
   from a linear congruential sequence. */
unsigned int A[200];

void sort(unsigned int *t, unsigned int l, unsigned int r) {
    unsigned int i = l, j = r, p = t[(l + r) / 2 - 1], w;
    do {
        while (t[i - 1] < p) ++i;
        while (p < t[j - 1]) --j;
        if (i <= j) {
            w = t[i - 1]; t[i - 1] = t[j - 1]; t[j - 1] = w;
            ++i; --j;
        }
    } while (i <= j);
    if (l < j) sort(t, l, j);
    if (i < r) sort(t, i, r);
}

void main(void) {
    unsigned int i, x = 1;
    for (i = 1; i <= 200; ++i) {
        x = x * 25173 + 13849;
        A[i - 1] = x;
    }
    sort(A, 1, 200);
}
