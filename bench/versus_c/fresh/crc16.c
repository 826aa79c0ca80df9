/* CRC-16 (polynomial 0x1021, start 0xFFFF) of 512 bytes, bit by bit. */
unsigned int CRC;

void main(void) {
    unsigned int i, k, d, x;
    CRC = 0xFFFF;
    x = 1;
    for (i = 1; i <= 512; ++i) {
        x = x * 109 + 89;
        d = x >> 8;
        for (k = 1; k <= 8; ++k) {
            if ((CRC >> 15) != (d >> 7))
                CRC = (CRC << 1) ^ 0x1021;
            else
                CRC <<= 1;
            d = (d << 1) & 255;
        }
    }
}
