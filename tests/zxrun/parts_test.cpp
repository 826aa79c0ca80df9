// The pieces of zxrun that need no emulation: key text and screen text.
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/screen_text.h"

#include <gtest/gtest.h>

namespace zxrun {
namespace {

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

TEST(FontCodeText, ShowsEveryCodeOfTheFont) {
    const std::pair<int, std::string> cases[] = {
        {32, " "}, {48, "0"}, {65, "A"}, {95, "_"}, {96, "~"}, {104, "|"}, {113, "{"}, {114, "}"},
        {115, "\u0410"}, {120, "\u0415"}, {146, "\u042F"}, {0, "?"}, {97, "?"}, {147, "?"}, {255, "?"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(FontCodeText(code), text) << code;
}

}  // namespace
}  // namespace zxrun
