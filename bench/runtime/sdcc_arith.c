/* Calls SDCC's library routines for unsigned division, remainder and multiplication, so
   that linking this file brings them in: runtime_bench times them beside div and mul. */
volatile unsigned int a, b, c;

void main(void) {
    c = a / b;
    c = a % b;
    c = a * b;
}
