// The pieces of zxrun that need no emulation: repeat-block rewriting, key text, symbols, text.
#include "tools/zxrun/assembler.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/screen_text.h"
#include "tools/zxrun/symbols.h"

#include <gtest/gtest.h>

namespace zxrun {
namespace {

TEST(RewriteRepeatBlocks, RenamesOnlyTheDirectives) {
    const std::pair<std::string, std::string> cases[] = {
        {"_S\tdup\t10\r\n", "_S\trept\t10\r\n"},
        {"\tedup\r\n", "\tendm\r\n"},
        {"\tDUP 3*4\n\tEDUP", "\trept 3*4\n\tendm"},
        {"_A\tdup\t0\r\n\tdefw\t0\r\n\tedup\r\n", "_A\trept\t0\r\n\tdefw\t0\r\n\tendm\r\n"},
        {"dup\tdefb\t1\r\n", "dup\tdefb\t1\r\n"},                // a label named dup
        {"      ld    hl,dup\r\n", "      ld    hl,dup\r\n"},    // an operand
        {"      dupe  1\r\n", "      dupe  1\r\n"},
        {"; dup 3\r\n\r\r\n", "; dup 3\r\n\r\r\n"},
        {"\tedup ; end\r\n", "\tendm ; end\r\n"},
    };
    for (const auto& [source, rewritten] : cases)
        EXPECT_EQ(RewriteRepeatBlocks(source), rewritten) << source;
}

TEST(ParseKeys, MapsCharactersToKeysAndShifts) {
    auto keys = ParseKeys("a<ENTER>A:<DELETE>< ");
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_EQ(keys[0], (KeyMatrix{0, 1, 0, 0, 0, 0, 0, 0}));      // A: row 1 bit 0
    EXPECT_EQ(keys[1], (KeyMatrix{0, 0, 0, 0, 0, 0, 1, 0}));      // ENTER
    EXPECT_EQ(keys[2], keys[0]);
    EXPECT_EQ(keys[3], (KeyMatrix{2, 0, 0, 0, 0, 0, 0, 2}));      // symbol shift + Z
    EXPECT_EQ(keys[4], (KeyMatrix{1, 0, 0, 0, 1, 0, 0, 0}));      // caps shift + 0
    EXPECT_EQ(keys[5], (KeyMatrix{0, 0, 8, 0, 0, 0, 0, 2}));      // symbol shift + R
    EXPECT_EQ(keys[6], (KeyMatrix{0, 0, 0, 0, 0, 0, 0, 1}));      // space
}

TEST(ParseKeys, RejectsCharactersThatNoKeyTypes) {
    for (const char* text : {"[", "a\tb", "\xC0", "\1"})
        EXPECT_THROW(ParseKeys(text), std::invalid_argument) << text;
}

TEST(ParseSymbols, ReadsPasmosSymbolFile) {
    Symbols symbols = ParseSymbols("MAIN\t\tEQU 05D5FH\nfont64\t\tEQU 0FFFFH\n_I\t\tEQU 00000H\n");
    EXPECT_EQ(symbols, (Symbols{{"MAIN", 23903}, {"font64", 65535}, {"_I", 0}}));
    EXPECT_EQ(FindSymbol(symbols, "main"), std::nullopt);
}

TEST(FontCodeText, ShowsEveryCodeOfTheFont) {
    const std::pair<int, std::string> cases[] = {
        {32, " "}, {48, "0"}, {65, "A"}, {95, "_"}, {96, "~"}, {104, "|"}, {113, "{"}, {114, "}"},
        {115, "\u0410"}, {120, "\u0415"}, {146, "\u042F"}, {0, "?"}, {97, "?"}, {147, "?"}, {255, "?"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(FontCodeText(code), text) << code;
}

}  // namespace
}  // namespace zxrun
