/* A string built by appending in a loop, up to its capacity: a length byte, then the
   characters, as the Spectrum programmer keeps them. */
unsigned char S[101];
unsigned int I;

static const unsigned char AB[] = {2, 'A', 'B'};

static void append(unsigned char *to, unsigned char capacity, const unsigned char *from) {
    unsigned char n = from[0];
    unsigned char *end = to + 1 + to[0];
    if (n > capacity - to[0]) n = capacity - to[0];
    to[0] += n;
    ++from;
    while (n--) *end++ = *from++;
}

void main(void) {
    unsigned int i;
    S[0] = 0;
    for (i = 1; i <= 60; ++i) append(S, 100, AB);
    I = i;
}
