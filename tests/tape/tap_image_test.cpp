// The tape image of a known tiny program, byte for byte, with its values worked out from the
// format; and the names a source gives its tape.
#include "tape/tap_image.h"
#include "tape/tape_file.h"

#include <gtest/gtest.h>

namespace tape {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// The code is a lone "ret". The name "tiny" XORs to 74^69^6E^79 = 0A; its six padding
// blanks cancel out.
TEST(TapImage, TinyProgramByteForByte) {
    const std::string loader = Bytes({
        0x00, 0x0A, 0x05, 0x00, 0xEF, '"', '"', 0xAF, 0x0D,            // 10 LOAD "" CODE
        0x00, 0x14, 0x0E, 0x00, 0xF9, 0xC0, '2', '3', '9', '0', '0',   // 20 RANDOMIZE USR 23900
        0x0E, 0x00, 0x00, 0x5C, 0x5D, 0x00, 0x0D,
    });
    const std::string name = "tiny      ";
    const std::string expected =
        // program header: 19 bytes, flag 0, type 0, length 27, LINE 10, variables at 27;
        // checksum 0A ^ 1B ^ 0A ^ 1B = 00
        Bytes({0x13, 0x00, 0x00, 0x00}) + name + Bytes({0x1B, 0x00, 0x0A, 0x00, 0x1B, 0x00, 0x00}) +
        // program data: 29 bytes, flag FF; the lines XOR to 42 ^ 19 = 5B, FF ^ 5B = A4
        Bytes({0x1D, 0x00, 0xFF}) + loader + Bytes({0xA4}) +
        // code header: type 3, length 1, address 23900 = 5D5C, 32768;
        // checksum 03 ^ 0A ^ 01 ^ 5C ^ 5D ^ 80 = 89
        Bytes({0x13, 0x00, 0x00, 0x03}) + name + Bytes({0x01, 0x00, 0x5C, 0x5D, 0x00, 0x80, 0x89}) +
        // code data: 3 bytes, flag FF, C9, checksum FF ^ C9 = 36
        Bytes({0x03, 0x00, 0xFF, 0xC9, 0x36});
    EXPECT_EQ(TapeImage("tiny", "\xC9"), expected);
}

TEST(TapImage, SplitBlocksUndoesTheLengths) {
    EXPECT_EQ(SplitBlocks(Block(0xFF, "ab") + Block(0x00, "")),
              (std::vector<std::string>{"\xFF" "ab" "\xFC", std::string(2, '\0')}));
    EXPECT_EQ(SplitBlocks(""), std::vector<std::string>{});
    for (const std::string& broken : {std::string("\x05"), std::string("\x05\x00\xFF", 3)})
        EXPECT_THROW(SplitBlocks(broken), std::runtime_error);
}

TEST(TapeFile, NamesComeFromTheSource) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"hello.prg", "hello.tap", "hello"},
        {"sub/Game.PRG", "sub/Game.tap", "Game"},
        {"a.b.prg", "a.b.tap", "a.b"},
        {"program", "program.tap", "program"},
        {".prg", ".prg.tap", ".prg"},
        {"a_rather_long_name.prg", "a_rather_long_name.tap", "a_rather_l"},
        {"\xCF\xF0\xE8\xE2\xE5\xF2 1.prg", "\xCF\xF0\xE8\xE2\xE5\xF2 1.tap", "?????? 1"},
        {"2^8 `x`~.prg", "2^8 `x`~.tap", "2?8 ?x?~"},  // an up arrow and pound signs otherwise
    };
    for (const auto& [source, file, name] : cases) {
        EXPECT_EQ(TapeFileName(source), file) << source;
        EXPECT_EQ(TapeName(source), name) << source;
    }
}

}  // namespace
}  // namespace tape
