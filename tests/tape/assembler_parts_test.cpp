// The shared assembling step without pasmo: repeat-block rewriting and pasmo's symbol file.
#include "tape/assembler.h"
#include "tape/symbols.h"

#include <gtest/gtest.h>

namespace tape {
namespace {

// Only a dup or edup standing as a directive, after leading blanks or a label, becomes rept or
// endm, in lower case even from DUP. Line ends, including a stray \r, and a trailing comment are
// kept. A dup at the line's start, one inside an operand, dupe, and one inside a comment stay as
// they are.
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

// Both forms give the same values: pasmo's 05D5FH and sjasmplus's 0x00005D5F are both 23903.
TEST(ParseSymbols, ReadsTheSymbolFilesOfBothAssemblers) {
    const Symbols expected{{"MAIN", 23903}, {"font64", 65535}, {"_I", 0}};
    Symbols pasmo = ParseSymbols("MAIN\t\tEQU 05D5FH\nfont64\t\tEQU 0FFFFH\n_I\t\tEQU 00000H\n");
    EXPECT_EQ(pasmo, expected);
    // Lookup is case-sensitive, so main does not find MAIN.
    EXPECT_EQ(FindSymbol(pasmo, "main"), std::nullopt);
    EXPECT_EQ(ParseSymbols("MAIN: EQU 0x00005D5F\nfont64: EQU 0x0000FFFF\n_I: EQU 0x00000000\n"),
              expected);
}

}  // namespace
}  // namespace tape
