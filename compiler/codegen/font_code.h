// The run-time library's 64-column font numbers its glyphs by "font code": ASCII 32..95,
// four signs at 96, 104, 113, 114 and the Cyrillic capitals at 115..146.
#pragma once

#include <cstdint>

namespace velmar {

constexpr uint8_t kUnknownFontCode = 63;  // "?"

// The font code of one Windows-1251 source byte; letters of either case share a glyph.
// A byte the font cannot show gives kUnknownFontCode.
uint8_t FontCode(uint8_t c);

}  // namespace velmar
