/*
 * Reads BASIC's lower screen by matching each 8x8 cell against the ROM's font, found through
 * CHARS, and joins the two bottom rows into one string.
 */
#include "tools/zxrun/rom_text.h"

namespace zxrun {

namespace {

constexpr uint16_t kChars = 23606;  // 256 bytes below the glyph of the space
constexpr int kFirstLowerRow = 22;

char CellCharacter(const Memory& memory, uint16_t font, int row, int column) {
    // CHARS points 256 bytes below the space, so code c's glyph starts at font + c*8: c = 32 gives
    // font + 256, the space itself, so a blank cell reads as ' '.
    for (int c = ' '; c < 128; ++c) {
        bool same = true;
        for (int line = 0; line < 8 && same; ++line)
            same = memory[DisplayAddress(row * 8 + line, column)] ==
                   memory[static_cast<uint16_t>(font + c * 8 + line)];
        if (same) return static_cast<char>(c);
    }
    return '?';
}

}  // namespace

std::string LowerScreenText(const Memory& memory) {
    const uint16_t font = ReadWord(memory, kChars);
    std::string text;
    for (int row = kFirstLowerRow; row < kFirstLowerRow + 2; ++row) {
        std::string line;
        for (int column = 0; column < 32; ++column) line += CellCharacter(memory, font, row, column);
        // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // row is erased and then skipped.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

}  // namespace zxrun
