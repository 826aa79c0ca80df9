/* 100 x 100 nested for loops counting the pairs whose sum is a multiple of 3. */
unsigned int C;

void main(void) {
    unsigned int i, j;
    C = 0;
    for (i = 1; i <= 100; ++i)
        for (j = 1; j <= 100; ++j)
            if ((i + j) % 3 == 0) ++C;
}
