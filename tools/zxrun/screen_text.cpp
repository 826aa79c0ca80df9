/*
 * Turns the display into 64-column text: each 8-pixel cell is split into two 4-pixel half-cells,
 * each packed into a 32-bit pattern and looked up in a map built from the left nibbles of the
 * font's 115 glyphs. FontCodeText turns the codes into UTF-8, RowText joins a row, and
 * FramedScreen boxes the 24 rows.
 */
#include "tools/zxrun/screen_text.h"

#include <map>

namespace zxrun {

namespace {

constexpr int kFirstGlyphCode = 32;
constexpr int kGlyphCount = 115;
constexpr int kCyrillicA = 115;

// A half-cell's eight 4-pixel rows, top row in the highest nibble.
using CellPattern = uint32_t;

CellPattern HalfCellPattern(const Memory& memory, int textRow, int column) {
    CellPattern pattern = 0;
    for (int line = 0; line < 8; ++line) {
        uint8_t byte = memory[DisplayAddress(textRow * 8 + line, column / 2)];
        // Even columns take the byte's high nibble, odd columns the low one: column 5 reads the
        // low nibble of byte column 2; eight lines of 4 bits fill all 32 bits.
        pattern = pattern << 4 | (column % 2 == 0 ? byte >> 4 : byte & 0x0F);
    }
    return pattern;
}

// Glyphs drawn in the left half of a cell, by pattern; the first of equal glyphs wins.
std::map<CellPattern, uint8_t> GlyphsByPattern(const Memory& memory, uint16_t fontAddress) {
    std::map<CellPattern, uint8_t> glyphs;
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        CellPattern pattern = 0;
        for (int line = 0; line < 8; ++line)
            pattern = pattern << 4 | memory[static_cast<uint16_t>(fontAddress + glyph * 8 + line)] >> 4;
        glyphs.emplace(pattern, static_cast<uint8_t>(kFirstGlyphCode + glyph));
    }
    return glyphs;
}

std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

}  // namespace

ScreenCodes DecodeScreen(const Memory& memory, std::optional<uint16_t> fontAddress) {
    std::map<CellPattern, uint8_t> glyphs;
    if (fontAddress) glyphs = GlyphsByPattern(memory, *fontAddress);
    ScreenCodes screen;
    for (int row = 0; row < kTextRows; ++row)
        for (int column = 0; column < kTextColumns; ++column) {
            // An all-zero pattern is blank before the map is asked, so a missing font still yields
            // blanks; any other unmatched pattern becomes kUnrecognisedCode.
            CellPattern pattern = HalfCellPattern(memory, row, column);
            auto glyph = glyphs.find(pattern);
            screen[row][column] = pattern == 0 ? kBlankCode
                                  : glyph != glyphs.end() ? glyph->second
                                                          : kUnrecognisedCode;
        }
    return screen;
}

std::string FontCodeText(uint8_t code) {
    if (code >= 32 && code <= 95) return std::string(1, static_cast<char>(code));
    switch (code) {
        case 96: return "~";
        case 104: return "|";
        case 113: return "{";
        case 114: return "}";
    }
    // The two bytes are the UTF-8 form of a two-byte code point: code 115 gives D0 90 (U+0410),
    // code 146 gives D0 AF (U+042F).
    if (code >= kCyrillicA && code < kCyrillicA + 32)  // U+0410..U+042F
        return {'\xD0', static_cast<char>(0x90 + code - kCyrillicA)};
    return "?";
}

std::string RowText(const TextRow& row) {
    std::string text;
    for (uint8_t code : row) text += FontCodeText(code);
    return text;
}

std::string FramedScreen(const ScreenCodes& screen) {
    std::string frame = "\u250C" + Repeat("\u2500", kTextColumns) + "\u2510\n";
    for (const TextRow& row : screen) frame += "\u2502" + RowText(row) + "\u2502\n";
    return frame + "\u2514" + Repeat("\u2500", kTextColumns) + "\u2518\n";
}

}  // namespace zxrun
