// The pieces of zxrun that need no emulation: key text, screen text, the tape's signal.
#include "tape/tap_image.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/screen_text.h"
#include "tools/zxrun/tape_signal.h"

#include <gtest/gtest.h>

namespace zxrun {
namespace {

TEST(ParseKeys, MapsCharactersToKeysAndShifts) {
    // Seven steps: a, ENTER, A, :, DELETE, < and a space. The "<" followed by a space names no
    // key, so it types itself.
    auto keys = ParseKeys("a<ENTER>A:<DELETE>< ");
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_EQ(keys[0].keys, (KeyMatrix{0, 1, 0, 0, 0, 0, 0, 0}));      // A: row 1 bit 0
    EXPECT_EQ(keys[1].keys, (KeyMatrix{0, 0, 0, 0, 0, 0, 1, 0}));      // ENTER
    // The whole step for A equals the one for a: a capital letter adds no caps shift.
    EXPECT_EQ(keys[2], keys[0]);
    EXPECT_EQ(keys[3].keys, (KeyMatrix{2, 0, 0, 0, 0, 0, 0, 2}));      // symbol shift + Z
    EXPECT_EQ(keys[4].keys, (KeyMatrix{1, 0, 0, 0, 1, 0, 0, 0}));      // caps shift + 0
    EXPECT_EQ(keys[5].keys, (KeyMatrix{0, 0, 8, 0, 0, 0, 0, 2}));      // symbol shift + R
    EXPECT_EQ(keys[6].keys, (KeyMatrix{0, 0, 0, 0, 0, 0, 0, 1}));      // space
}

TEST(ParseKeys, NamesKeysPressedWithSymbolShift) {
    auto keys = ParseKeys("<SYMBOL+Q><SYMBOL+ENTER><SYMBOL+SPACE><SYMBOL+0>");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].keys, (KeyMatrix{0, 0, 1, 0, 0, 0, 0, 2}));      // symbol shift + Q
    EXPECT_EQ(keys[1].keys, (KeyMatrix{0, 0, 0, 0, 0, 0, 1, 2}));      // symbol shift + ENTER
    // Symbol shift and space share row 7, so their bits combine: 2 | 1 = 3.
    EXPECT_EQ(keys[2].keys, (KeyMatrix{0, 0, 0, 0, 0, 0, 0, 3}));      // symbol shift + space
    EXPECT_EQ(keys[3].keys, (KeyMatrix{0, 0, 0, 0, 1, 0, 0, 2}));      // symbol shift + 0
}

TEST(ParseKeys, TakesWaitsBetweenTheKeys) {
    using Kind = KeyStep::Kind;
    // "<WAIT>" has no number, so it is no wait. Its six characters become six key presses, which
    // gives 5 steps before it and 11 in all.
    auto steps = ParseKeys("<WAIT 1>a<WAITKEY><WAIT 1000000><ENTER><WAIT>");
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0], (KeyStep{Kind::kWait, {}, 1}));
    EXPECT_EQ(steps[1].kind, Kind::kPress);
    EXPECT_EQ(steps[2], (KeyStep{Kind::kWaitForKeyWait, {}, 0}));
    EXPECT_EQ(steps[3], (KeyStep{Kind::kWait, {}, 1000000}));
    EXPECT_EQ(steps[4].keys, (KeyMatrix{0, 0, 0, 0, 0, 0, 1, 0}));
    // "<WAIT>" is no wait: its characters type themselves.
    EXPECT_EQ(steps[5].keys, (KeyMatrix{0, 0, 8, 0, 0, 0, 0, 2}));  // <
    // Waits are not keys: a, ENTER and the six characters of "<WAIT>" give 8.
    EXPECT_EQ(CountKeys(steps), 8u);
}

TEST(ParseKeys, HoldsKeysTogetherForFrames) {
    // A hold presses several keys in one step for a set number of frames. Keys on the same row
    // share its byte, so SYMBOL+ENTER+SPACE gives row 6 = 1 and row 7 = 3.
    auto steps = ParseKeys("<HOLD Q+P 25><HOLD CAPS+5 1><HOLD SYMBOL+ENTER+SPACE 1000000>a");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], (KeyStep{KeyStep::Kind::kPress, {0, 0, 1, 0, 0, 1, 0, 0}, 25}));
    EXPECT_EQ(steps[1], (KeyStep{KeyStep::Kind::kPress, {1, 0, 0, 16, 0, 0, 0, 0}, 1}));
    EXPECT_EQ(steps[2], (KeyStep{KeyStep::Kind::kPress, {0, 0, 0, 0, 0, 0, 1, 3}, 1000000}));
    EXPECT_EQ(steps[3].frames, 0);  // held as long as typed keys are
    // Each hold counts as one key, the same as a, so three holds plus a gives 4.
    EXPECT_EQ(CountKeys(steps), 4u);
}

TEST(ParseKeys, RejectsCharactersThatNoKeyTypes) {
    // Waits and holds must last from 1 to 1000000. The cases reject 0, 1000001, a non-number and a
    // negative number. A hold also needs at least one key, keys joined only by +, and only keys
    // that exist.
    for (const char* text : {"[", "a\tb", "\xC0", "\1", "<SYMBOL+:>", "<SYMBOL+TAB>", "<WAIT 0>",
                             "<WAIT 1000001>", "<WAIT x>", "<WAIT -1>", "<WAIT 99999999>",
                             "<HOLD Q 0>", "<HOLD 25>", "<HOLD Q+ 5>", "<HOLD TAB 5>", "<HOLD : 5>",
                             "<HOLD Q P 5>"})
        EXPECT_THROW(ParseKeys(text), std::invalid_argument) << text;
}

TEST(FontCodeText, ShowsEveryCodeOfTheFont) {
    // The cases pin the ends of each run of printable codes. 0, 97, 147 and 255 fall outside and
    // print as "?".
    const std::pair<int, std::string> cases[] = {
        {32, " "}, {48, "0"}, {65, "A"}, {95, "_"}, {96, "~"}, {104, "|"}, {113, "{"}, {114, "}"},
        {115, "\u0410"}, {120, "\u0415"}, {146, "\u042F"}, {0, "?"}, {97, "?"}, {147, "?"}, {255, "?"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(FontCodeText(code), text) << code;
}

// A data block FF 80 7F: pilot, sync, then two pulses a bit, most significant bit first.
TEST(TapeSignal, PulsesHaveTheRomsLengths) {
    // With the data flag FF, the checksum of 80 is FF ^ 80 = 7F, which gives the three bytes FF 80
    // 7F.
    TapeSignal signal(tape::Block(tape::kDataFlag, "\x80"));
    // A data block has 3223 pilot pulses of 2168 T-states each, then two sync pulses of 667 and
    // 735.
    const uint64_t pilot = 3223 * 2168, sync = pilot + 667 + 735;
    // A 1 bit is two pulses of 1710 and a 0 bit two of 855. FF is 16 long pulses. 80 is one 1 then
    // seven 0s: 2×1710 + 14×855. 7F is one 0 then seven 1s: 2×855 + 14×1710. A trailing 3500000
    // T-states follow the last pulse.
    const uint64_t bits = 16 * 1710 + (2 * 1710 + 14 * 855) + (2 * 855 + 14 * 1710);
    EXPECT_EQ(signal.Length(), sync + bits + 3500000);
    // The level starts low and flips at the end of each pulse. It is high at 2168, after one
    // pulse. It is low one T-state before the pilot ends, after 3222 flips, and high once the
    // pilot's 3223rd pulse is done.
    const std::pair<uint64_t, bool> levels[] = {
        {0, false}, {2167, false}, {2168, true}, {pilot - 1, false}, {pilot, true},
        {pilot + 667, false}, {sync - 1, false}, {sync, true}, {sync + 1709, true},
        {sync + 1710, false}, {sync + 16 * 1710 + 1710, false}, {sync + 16 * 1710 + 3420, true},
        {sync + 16 * 1710 + 3420 + 855, false}, {sync + bits, true}, {sync + bits + 3500000, true},
    };
    for (const auto& [tState, level] : levels) EXPECT_EQ(signal.Level(tState), level) << tState;
    // A header block has 8063 pilot pulses. Its data is only flag 00 and checksum 00, which is 16
    // zero bits of two 855 pulses each.
    EXPECT_EQ(TapeSignal(tape::Block(tape::kHeaderFlag, "")).Length(),
              8063 * 2168 + 667 + 735 + 2 * 8 * 855 * 2 + 3500000);
}

TEST(TapeSignal, RefusesImagesWithoutBlocks) {
    EXPECT_THROW(TapeSignal(""), std::runtime_error);
    // The length field promises 3 bytes but only one follows.
    EXPECT_THROW(TapeSignal("\x03\x00\xFF"), std::runtime_error);
}

}  // namespace
}  // namespace zxrun
