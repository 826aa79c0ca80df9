/* The product of two 8 x 8 word matrices, four times over. */
unsigned int A[8][8], B[8][8], C[8][8];

void main(void) {
    unsigned int r, i, j, k, s;
    for (i = 0; i < 8; ++i)
        for (j = 0; j < 8; ++j) {
            A[i][j] = (i + 1) * 3 + j + 1;
            B[i][j] = ((i + 1) * (j + 1)) % 7 + 1;
        }
    for (r = 1; r <= 4; ++r)
        for (i = 0; i < 8; ++i)
            for (j = 0; j < 8; ++j) {
                s = r;
                for (k = 0; k < 8; ++k) s += A[i][k] * B[k][j];
                C[i][j] = s;
            }
}
