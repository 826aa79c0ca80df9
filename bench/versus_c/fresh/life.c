/* Two steps of the Game of Life on a 32 x 24 torus from a pseudo-random start; the live
   cells counted after them. */
unsigned char G[24][32], H[24][32];
unsigned int POP;

void main(void) {
    unsigned int step, r, c, ru, rd, cl, cr, x, nb;
    x = 5;
    for (r = 0; r < 24; ++r)
        for (c = 0; c < 32; ++c) {
            x = x * 109 + 89;
            G[r][c] = (x >> 12) & 1;
        }
    for (step = 1; step <= 2; ++step) {
        for (r = 0; r < 24; ++r) {
            ru = r == 0 ? 23 : r - 1;
            rd = r == 23 ? 0 : r + 1;
            for (c = 0; c < 32; ++c) {
                cl = c == 0 ? 31 : c - 1;
                cr = c == 31 ? 0 : c + 1;
                nb = G[ru][cl] + G[ru][c] + G[ru][cr] + G[r][cl] + G[r][cr]
                     + G[rd][cl] + G[rd][c] + G[rd][cr];
                if (nb == 3) H[r][c] = 1;
                else if (nb == 2) H[r][c] = G[r][c];
                else H[r][c] = 0;
            }
        }
        for (r = 0; r < 24; ++r)
            for (c = 0; c < 32; ++c) G[r][c] = H[r][c];
    }
    POP = 0;
    for (r = 0; r < 24; ++r)
        for (c = 0; c < 32; ++c) POP += G[r][c];
}
