// mul and div over the operands where their paths part (a divisor below 128, 128..255,
// 256..32767, 32768 on; a factor below 256 or not), their edges (0, 1, 255, 256, 32767,
// 32768, 65535) and pseudo-random pairs, against 16-bit unsigned arithmetic.
#include "tests/runtime/library_check.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Operands {
    uint16_t left, right;
};

// Every pair of the edges, then random pairs: both words uniform, and a right operand
// below 256 and below 16.
std::vector<Operands> OperandPairs() {
    const uint16_t edges[] = {0, 1, 2, 3, 7, 127, 128, 129, 255, 256, 257, 1000, 32767, 32768, 32769, 65534, 65535};
    std::vector<Operands> pairs;
    for (uint16_t left : edges)
        for (uint16_t right : edges) pairs.push_back({left, right});
    std::mt19937 random(28);
    std::uniform_int_distribution<int> word(0, 65535);
    for (int limit : {65536, 256, 16})
        for (int i = 0; i < 300; ++i)
            pairs.push_back({static_cast<uint16_t>(word(random)), static_cast<uint16_t>(word(random) % limit)});
    return pairs;
}

// The equates and a table of records: the operands and the HL and DE expected.
template <typename Expect>
std::string Table(const char* routine, bool keepsBc, const std::vector<Operands>& pairs, Expect expect) {
    std::ostringstream data;
    data << "arithmetic_routine equ " << routine << "\nkeeps_bc equ " << keepsBc << "\n";
    data << "case_count\n        defw " << pairs.size() << "\ncases\n";
    for (const Operands& pair : pairs) {
        const auto [hl, de] = expect(pair);
        data << "        defw " << pair.left << "," << pair.right << "," << hl << "," << de << "\n";
    }
    return data.str();
}

void ExpectAllPass(const velmar_test::LibraryCheck& check, const std::vector<Operands>& pairs) {
    ASSERT_TRUE(check.run.returned);
    EXPECT_TRUE(check.run.brokenRules.empty());
    if (check.failedRecord) {
        const Operands& pair = pairs.at(*check.failedRecord);
        ADD_FAILURE() << "operands " << pair.left << " and " << pair.right;
    }
}

TEST(Div, GivesQuotientAndRemainderAndKeepsTheDivisor) {
    const std::vector<Operands> pairs = OperandPairs();
    const std::string table = Table("div", true, pairs, [](Operands p) {
        if (p.right == 0) return std::pair<int, int>(65535, p.left);
        return std::pair<int, int>(p.left / p.right, p.left % p.right);
    });
    ExpectAllPass(velmar_test::RunLibraryCheck("arithmetic_check.asm", "_div_proc", table, 8), pairs);
}

// mul keeps DE.
TEST(Mul, GivesTheLowWordOfTheProduct) {
    const std::vector<Operands> pairs = OperandPairs();
    const std::string table = Table("mul", false, pairs, [](Operands p) {
        return std::pair<int, int>(static_cast<uint16_t>(uint32_t{p.left} * p.right), p.left);
    });
    ExpectAllPass(velmar_test::RunLibraryCheck("arithmetic_check.asm", "_mul_proc", table, 8), pairs);
}

}  // namespace
