// Hand-written programs run on the emulated Spectrum: border, screen, variables, time, keys.
#include "tape/assembler.h"
#include "tape/temp_folder.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/png_writer.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace zxrun {
namespace {

using namespace tape;

// The ROM is booted once, on first use, and the same booted state is handed to every run in this
// test program.
const MachineState& Booted() {
    static const MachineState booted = BootRom(kDefaultRomPath);
    return booted;
}

struct FixtureRun {
    Assembly assembly;
    RunResult result;

    // The label must exist: the result of FindSymbol is dereferenced without a check.
    uint16_t Address(const std::string& name) const { return *FindSymbol(assembly.symbols, name); }
    std::string Row(int row) const {
        // The program's own font64 label is passed along, or no value if the program has none.
        auto screen = DecodeScreen(result.memory, FindSymbol(assembly.symbols, "font64"));
        return RowText(screen[row]);
    }
};

// The assembly comes first, so an assembler error is thrown before anything runs. The key text is
// parsed before the run, and the run stops after frameLimit frames, 250 unless a caller gives
// less.
FixtureRun RunFixture(const std::string& name, const std::string& keys = "", uint64_t frameLimit = 250) {
    FixtureRun fixture;
    fixture.assembly = Assemble(std::string(FIXTURES_DIR) + "/" + name);
    fixture.result = RunProgram(Booted(), fixture.assembly.code, {ParseKeys(keys), frameLimit});
    return fixture;
}

TEST(Run, BorderSetThroughTheRomReturns) {
    FixtureRun run = RunFixture("border.asm");
    EXPECT_TRUE(run.result.returned);
    EXPECT_EQ(run.result.border, 2);
    // The program returns without ever halting, so no frame is counted.
    EXPECT_EQ(run.result.Frames(), 0u);
    EXPECT_TRUE(run.result.brokenRules.empty());
}

TEST(Run, ReturnReportsTheRulesOfUsrCodeThatWereBroken) {
    FixtureRun run = RunFixture("rules.asm");
    ASSERT_TRUE(run.result.returned);
    // At the return, each USR rule is checked on its own and every broken one is listed: IY, H'L',
    // interrupts and BORDCR.
    EXPECT_EQ(run.result.brokenRules,
              (std::vector<std::string>{"IY is 0, not 23610", "H'L' is 1, not 10072",
                                        "interrupts are disabled",
                                        "BORDCR (23624) is 255, which no BORDER 0..7 leaves"}));
}

TEST(Run, ScreenIsDecodedWithTheProgramsFont) {
    FixtureRun run = RunFixture("screen.asm");
    ASSERT_TRUE(run.result.returned);
    EXPECT_EQ(run.Row(0), "AB" + std::string(62, ' '));
    // Row 9 shows code 146 of the font at column 10; FontCodeText maps 146 to Я.
    EXPECT_EQ(run.Row(9), std::string(10, ' ') + "\u042F" + std::string(53, ' '));
    EXPECT_EQ(run.Row(23), std::string(63, ' ') + "?");
    EXPECT_EQ(run.Row(1), std::string(64, ' '));
    EXPECT_EQ(ReadWord(run.result.memory, run.Address("_V")), 1234);
    EXPECT_EQ(run.result.memory[run.Address("_B")], 200);
    // Attributes are 32 to a row, so row 2, column 3 is at offset 2 × 32 + 3.
    EXPECT_EQ(run.result.memory[kAttributesStart + 2 * 32 + 3], 0x45);
    EXPECT_EQ(run.result.memory[kAttributesStart], 56) << "the screen starts as after CLS";
}

TEST(Run, HaltsCountFrames) {
    FixtureRun run = RunFixture("frames.asm");
    ASSERT_TRUE(run.result.returned);
    // Every HALT waits for one frame, so the fixture's count of halts is the frame count.
    EXPECT_EQ(run.result.Frames(), 50u);
}

TEST(Run, KeysAreTypedOnceTheProgramReadsTheRomsLastKey) {
    FixtureRun run = RunFixture("keys.asm", "hello, 5?<DELETE><ENTER>");
    ASSERT_TRUE(run.result.returned);
    // DELETE and ENTER arrive as the codes 12 and 13.
    const std::vector<int> expected = {'h', 'e', 'l', 'l', 'o', ',', ' ', '5', '?', 12, 13};
    // _COUNT holds how many codes were stored at _CODES, one per key typed.
    ASSERT_EQ(run.result.memory[run.Address("_COUNT")], expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.result.memory[run.Address("_CODES") + i], expected[i]) << "key " << i;
    EXPECT_EQ(run.result.keysLeft, 0u);
}

TEST(Run, KeysAreTypedWhenTheProgramReadsThePort) {
    FixtureRun run = RunFixture("enter.asm", "<ENTER>");
    EXPECT_TRUE(run.result.returned);
    EXPECT_EQ(run.result.keysLeft, 0u);
}

TEST(Run, ProgramThatNeverReturnsTimesOut) {
    // With no key to read, enter.asm never returns and is cut off after exactly the 50 frames
    // given.
    FixtureRun run = RunFixture("enter.asm", "", 50);
    EXPECT_FALSE(run.result.returned);
    EXPECT_EQ(run.result.Frames(), 50u);
}

TEST(Run, KeysLeftWhenTheProgramStopsReading) {
    FixtureRun run = RunFixture("enter.asm", "<ENTER>AB");
    EXPECT_TRUE(run.result.returned);
    // "<ENTER>AB" is three keys, and the program reads only ENTER.
    EXPECT_EQ(run.result.keysLeft, 2u);
}

TEST(Run, AssemblyErrorCarriesTheAssemblersReport) {
    try {
        RunFixture("error.asm");
        FAIL() << "assembled";
    } catch (const AssemblyError& error) {
        // The message is the assembler's report alone: no "zxrun:" prefix and no final newline,
        // unlike the command's error output.
        EXPECT_STREQ(error.what(),
                     "ERROR on line 4 of file error.asm\nERROR: Symbol 'nowhere' is undefined");
    }
}

TEST(Run, PngShowsTheBorderAndTheAttributeColours) {
    FixtureRun run = RunFixture("screen.asm");
    TempFolder folder;
    WriteScreenPng(folder.Path() / "screen.png", run.result.memory, 1);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (folder.Path() / "screen.png").c_str()));
    // The format is set before PNG_IMAGE_SIZE, because the buffer size depends on the format
    // libpng converts to, here 3 bytes a pixel.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr));
    // 320 × 256 is the 256 × 192 screen with 32 pixels of border on every side, so the screen's
    // top-left pixel is at (32, 32).
    ASSERT_EQ(png.width, 320u);
    ASSERT_EQ(png.height, 256u);
    auto pixel = [&](int x, int y) {
        // Rows are 320 pixels of 3 bytes each, with no padding, because the row stride passed is
        // 0.
        size_t at = (y * 320 + x) * 3;
        return std::vector<int>{rgb[at], rgb[at + 1], rgb[at + 2]};
    };
    const std::vector<int> blue = {0, 0, 0xD7}, white = {0xD7, 0xD7, 0xD7}, black = {0, 0, 0};
    EXPECT_EQ(pixel(0, 0), blue);
    EXPECT_EQ(pixel(32, 32), white);                        // paper left of the A
    EXPECT_EQ(pixel(33, 32), black);                        // the A's top pixel in ink
    // Character column 3 is x = 32 + 3 × 8, and row 2 is y = 32 + 2 × 8, the cell whose attribute
    // is $45 in the test above.
    EXPECT_EQ(pixel(32 + 3 * 8, 32 + 2 * 8), black);        // bright black paper of attribute $45
}

TEST(Run, FileNamesReachTheAssemblerAsNamesOnly) {
    TempFolder folder;
    // The name holds a leading --, a semicolon, a command substitution and quotes. If it were
    // handed to a shell, the touch would create x.
    const std::filesystem::path odd = folder.Path() / "--bin; echo $(touch x) 'quoted'.asm";
    std::filesystem::copy_file(std::string(FIXTURES_DIR) + "/border.asm", odd);
    EXPECT_EQ(Assemble(odd).code, Assemble(std::string(FIXTURES_DIR) + "/border.asm").code);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
    // x is looked for both in the temporary folder and in the current folder.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST(Run, MissingRomIsReported) {
    // The fixture is an assembler text, not a ROM image.
    EXPECT_THROW(BootRom(std::string(FIXTURES_DIR) + "/border.asm"), std::runtime_error);
}

}  // namespace
}  // namespace zxrun
