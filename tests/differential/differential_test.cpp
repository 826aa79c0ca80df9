// 200 generated programs, the same ones on every run: every build of each must compile,
// assemble alike with both assemblers, and leave what the plain build leaves.
#include "tests/differential/build_comparison.h"
#include "tests/differential/program_generator.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/rom_boot.h"

#include <gtest/gtest.h>

namespace differential {
namespace {

// Eight shards of 25 seeds each make the 200 programs, seeds 1 to 200.
constexpr uint32_t kShardSeeds = 25;
constexpr uint32_t kShards = 8;

const zxrun::MachineState& Booted() {
    // The ROM is booted once, and every test shares the booted machine.
    static const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
    return booted;
}

// The comparison names the variable whose bytes differ, and sees the screen and the border.
TEST(OutcomeDifferences, NameWhatDiffers) {
    // The first build variant is the plain one.
    const auto plain = velmar_test::BuildVariants().front();
    const auto run = [&](const std::string& statements, velmar_test::BuiltProgram& built) {
        built = velmar_test::BuildProgram("VAR X, Y: WORD; B: BYTE;\r\nBEGIN\r\n" + statements + "\r\nEND.\r\n",
                                          plain, LIBRARY_PATH);
        return velmar_test::RunBuilt(built, Booted(), {});
    };
    velmar_test::BuiltProgram first, second;
    const auto expected = run("Y := 5; B := 1; WRITE(7)", first);
    // The same program built twice leaves the same outcome, so there are no differences.
    EXPECT_EQ(velmar_test::OutcomeDifferences(expected, run("Y := 5; B := 1; WRITE(7)", second), second.assembly.symbols), "");
    const auto changed = run("Y := 6; B := 1; WRITE(7); BORDER(2)", second);
    const uint16_t y = *tape::FindSymbol(second.assembly.symbols, "_Y");
    // Both the border and the variable are reported, the variable by name and with its address
    // from the symbol table.
    EXPECT_EQ(velmar_test::OutcomeDifferences(expected, changed, second.assembly.symbols),
              "border 2, not 7\n_Y (byte at " + std::to_string(y) + "): 6, not 5\n");
    // Writing 8 instead of 7 shows as a difference on the first screen row.
    EXPECT_EQ(velmar_test::OutcomeDifferences(expected, run("Y := 5; B := 1; WRITE(8)", second), second.assembly.symbols),
              "screen row 0: \"8\", not \"7\"\n");
}

class GeneratedPrograms : public testing::TestWithParam<uint32_t> {};

TEST_P(GeneratedPrograms, BehaveAlikeUnderEveryBuild) {
    const ComparisonTools tools{Booted(), LIBRARY_PATH};
    // Shard p takes seeds p*25+1 to (p+1)*25: shard 0 runs 1 to 25, shard 7 runs 176 to 200.
    for (uint32_t seed = GetParam() * kShardSeeds + 1; seed <= (GetParam() + 1) * kShardSeeds; ++seed) {
        const std::string source = GenerateProgram(seed);
        const std::string differences = CompareBuilds(source, tools);
        // The program source goes into the failure message, so a differing seed can be studied.
        EXPECT_EQ(differences, "") << "program of seed " << seed << ":\n" << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedPrograms, testing::Range(0u, kShards));

}  // namespace
}  // namespace differential
