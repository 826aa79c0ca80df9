#include "compiler/codegen/font_code.h"

namespace velmar {

uint8_t FontCode(uint8_t c) {
    if (c >= 0x20 && c <= 0x5F) return c;
    if (c >= 0x61 && c <= 0x7A) return c - 0x20;
    switch (c) {
        case 0x7B: return 113;  // {
        case 0x7C: return 104;  // |
        case 0x7D: return 114;  // }
        case 0x7E: return 96;   // ~
        case 0xA8:              // YO
        case 0xB8: return 120;  // yo, shown as IE
    }
    if (c >= 0xC0 && c <= 0xDF) return c - 0x4D;
    if (c >= 0xE0) return c - 0x6D;
    return kUnknownFontCode;
}

}  // namespace velmar
