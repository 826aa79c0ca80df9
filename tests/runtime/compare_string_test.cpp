// compare_string over pairs of strings against a model: empty strings, equal ones, prefixes,
// a first or last code that differs, 255 codes, letters of both cases as their bare codes,
// codes above 127, and one string on both sides. The strings must come back unchanged.
#include "tests/runtime/library_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<int>;

Codes Text(const std::string& text) { return Codes(text.begin(), text.end()); }

// 32, 33, ... as long as asked, ending in `last` when given.
Codes Counting(int length, int last = -1) {
    Codes codes(length);
    for (int i = 0; i < length; ++i) codes[i] = 32 + i % 100;
    if (last >= 0) codes.back() = last;
    return codes;
}

struct Pair {
    int left, right;  // rows of Strings()
};

const std::vector<Codes>& Strings() {
    static const std::vector<Codes> strings = {
        {},                          // 0
        {},                          // 1: a second empty string
        Text("A"),                   // 2
        Text("HELLO"),               // 3
        Text("HELLO"),               // 4
        Text("HELL"),                // 5
        Text("JELLO"),               // 6
        Text("HELLP"),               // 7
        Text("a"),                   // 8: a small letter's code is above every capital's
        Text("Zebra"),               // 9
        Text("apple"),               // 10
        {200, 65},                   // 11
        {1, 255},                    // 12
        {255},                       // 13
        {0},                         // 14
        Counting(255),               // 15
        Counting(255),               // 16
        Counting(255, 146),          // 17: the last code differs
        Counting(254),               // 18: a beginning of 15, 16 and 17
    };
    return strings;
}

const std::vector<Pair> kPairs = {
    {0, 1},  {0, 0},   {0, 2},   {2, 0},   {3, 4},   {3, 3},   {3, 5},   {5, 3},
    {3, 6},  {6, 3},   {3, 7},   {7, 3},   {2, 8},   {8, 2},   {9, 10},  {10, 9},
    {11, 12}, {12, 11}, {13, 14}, {14, 13}, {15, 16}, {15, 15}, {15, 17}, {17, 15},
    {18, 15}, {15, 18}, {0, 15},  {15, 0},  {13, 2},  {2, 13},
};

struct Expected {
    uint16_t hl;
    bool zero, carry;
};

// The first pair of codes that differ decides, else the lengths do.
Expected Model(const Codes& left, const Codes& right) {
    auto differ = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    bool codes = differ.first != left.end() && differ.second != right.end();
    int l = codes ? *differ.first : static_cast<int>(left.size());
    int r = codes ? *differ.second : static_cast<int>(right.size());
    return {static_cast<uint16_t>(r - l), l == r, l > r};
}

std::string StringLabel(int row) { return "string" + std::to_string(row); }

std::string Data() {
    std::ostringstream data;
    for (size_t row = 0; row < Strings().size(); ++row) {
        const Codes& codes = Strings()[row];
        data << StringLabel(row) << "\n        defb " << codes.size() << "\n";
        for (size_t i = 0; i < codes.size(); ++i)
            data << (i % 32 == 0 ? "        defb " : ",") << codes[i] << (i % 32 == 31 ? "\n" : "");
        if (codes.size() % 32 != 0) data << "\n";
    }
    data << "case_count\n        defw " << kPairs.size() << "\ncases\n";
    for (const Pair& pair : kPairs) {
        Expected e = Model(Strings()[pair.left], Strings()[pair.right]);
        data << "        defw " << StringLabel(pair.left) << "," << StringLabel(pair.right) << ","
             << e.hl << "\n        defb " << (e.zero ? 0x40 : 0) + (e.carry ? 1 : 0) << "\n";
    }
    return data.str();
}

TEST(CompareString, GivesTheDecidingDifferenceAndItsFlags) {
    velmar_test::LibraryCheck check =
        velmar_test::RunLibraryCheck("compare_string_check.asm", "_add_string", Data(), 7);
    ASSERT_TRUE(check.run.returned);
    EXPECT_TRUE(check.run.brokenRules.empty());
    if (check.failedRecord) {
        const Pair& pair = kPairs.at(*check.failedRecord);
        ADD_FAILURE() << "left string " << pair.left << ", right string " << pair.right;
    }
    for (size_t row = 0; row < Strings().size(); ++row) {
        const Codes& codes = Strings()[row];
        uint16_t at = check.Address(StringLabel(row));
        EXPECT_EQ(check.run.memory[at], codes.size()) << "string " << row;
        for (size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(check.run.memory[at + 1 + i], codes[i]) << "string " << row << ", code " << i;
    }
}

}  // namespace
