// Tapes written by the tape module, loaded on the emulated Spectrum through the ROM's own
// loader: LOAD "" typed in the editor, the tape played as pulses into the EAR socket.
#include "compiler/compilation.h"
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/tape_file.h"
#include "tests/support/both_assemblers.h"
#include "tests/support/temp_folder.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"
#include "tools/zxrun/tape_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace tape {
namespace {

namespace fs = std::filesystem;
using namespace zxrun;

const MachineState& Booted() {
    static const MachineState booted = BootRom(kDefaultRomPath);
    return booted;
}

struct TapedProgram {
    std::string image;
    Assembly assembly;  // of the same program text, for its labels

    ScreenCodes Screen(const RunResult& run) const {
        return DecodeScreen(run.memory, FindSymbol(assembly.symbols, "font64"));
    }
};

// Compiles a source with the built library and writes its tape as velmarc --tap does
// (velmarc --checks --tap with `checks`); the assembly beside it is checked against
// sjasmplus's when that is there.
TapedProgram CompileToTape(const fs::path& source, bool checks = false) {
    velmar_test::TempFolder folder;
    fs::copy_file(source, source.filename());
    velmar::CompileRequest request{source.filename().string(), LIBRARY_PATH};
    request.checks = checks;
    velmar::CompileResult compiled = velmar::CompileFile(request);
    WriteTape(compiled.outputFileName, "prog.tap", "prog");
    return {ReadFileBytes("prog.tap"), velmar_test::AssembleWithBoth(compiled.outputFileName)};
}

TEST(TapeLoad, HelloLoadsThroughTheRomLoaderAndReturnsToBasic) {
    TapedProgram hello = CompileToTape(EXAMPLES_DIR "/hello.prg");
    TapeRunResult result = LoadAndRunTape(Booted(), hello.image, {});
    ASSERT_TRUE(result.called);
    EXPECT_TRUE(result.run.returned);
    EXPECT_TRUE(result.run.brokenRules.empty());
    ScreenCodes screen = hello.Screen(result.run);
    EXPECT_EQ(RowText(screen[0]), "HELLO, WORLD!" + std::string(51, ' '));
    EXPECT_EQ(RowText(screen[1]).substr(0, 44), "VELMAR PRINTS 64 COLUMNS ON THE ZX SPECTRUM.");
    EXPECT_EQ(result.basicReport, "OK, 20:1") << "the free ROM's report of a program that ended";
}

// The same screen, variables and border as when the code is put into memory and called.
TEST(TapeLoad, EveryStatementRunsAsWhenCalledDirectly) {
    std::cout << velmar_test::AssemblersNote() << "\n";
    TapedProgram program = CompileToTape(CASES_DIR "/link_every_statement.prg");
    const RunOptions options{ParseKeys("A<ENTER>B<ENTER>C<ENTER>1<ENTER>")};
    TapeRunResult taped = LoadAndRunTape(Booted(), program.image, options);
    RunResult direct = RunProgram(Booted(), program.assembly.code, options);
    ASSERT_TRUE(taped.called);
    ASSERT_TRUE(direct.returned);
    EXPECT_TRUE(taped.run.returned);
    EXPECT_EQ(taped.run.keysLeft, 0u);
    EXPECT_TRUE(taped.run.brokenRules.empty());
    EXPECT_EQ(taped.run.border, direct.border);
    EXPECT_EQ(program.Screen(taped.run), program.Screen(direct));
    const auto attributes = [](const Memory& memory) {
        return std::string(memory.begin() + kAttributesStart, memory.begin() + kAttributesStart + 768);
    };
    EXPECT_EQ(attributes(taped.run.memory), attributes(direct.memory));
    const auto image = [&](const Memory& memory) {
        return std::string(memory.begin() + kProgramStart,
                           memory.begin() + kProgramStart + program.assembly.code.size());
    };
    EXPECT_EQ(image(taped.run.memory), image(direct.memory)) << "code and variables";
    EXPECT_EQ(taped.basicReport, "OK, 20:1");
}

// A checked program that stops returns to BASIC with the stack BASIC called it with, so that
// BASIC ends the loader's line as after any program.
TEST(TapeLoad, CheckedStopReturnsToBasicWhichShowsItsReport) {
    TapedProgram stopping = CompileToTape(CASES_DIR "/checked_stop_in_window.prg", true);
    TapeRunResult result = LoadAndRunTape(Booted(), stopping.image, {});
    ASSERT_TRUE(result.called);
    EXPECT_TRUE(result.run.returned);
    EXPECT_TRUE(result.run.brokenRules.empty());
    EXPECT_EQ(result.run.border, 2);
    EXPECT_EQ(RowText(stopping.Screen(result.run)[8]).substr(10, 20), "INDEX OUT OF RANGE I");
    EXPECT_EQ(result.basicReport, "OK, 20:1");
}

// The example game from its tape: a key starts it, keys held move the bat, and it ends once
// three stars are missed.
TEST(TapeLoad, TheExampleGameLoadsAndPlays) {
    TapedProgram game = CompileToTape(EXAMPLES_DIR "/catch.prg");
    TapeRunResult result = LoadAndRunTape(Booted(), game.image, {ParseKeys("x<HOLD P 40><HOLD O 60>")});
    ASSERT_TRUE(result.called);
    EXPECT_TRUE(result.run.returned);
    EXPECT_EQ(result.run.keysLeft, 0u);
    EXPECT_TRUE(result.run.brokenRules.empty());
    EXPECT_EQ(RowText(game.Screen(result.run)[8]).substr(27, 9), "GAME OVER");
    EXPECT_EQ(ReadWord(result.run.memory, *FindSymbol(game.assembly.symbols, "_LIVES")), 0);
    EXPECT_EQ(result.basicReport, "OK, 20:1");
}

// The ROM's loader checks every block: a wrong checksum in the code block stops LOAD "" CODE.
TEST(TapeLoad, CorruptedChecksumIsATapeLoadingError) {
    TapedProgram hello = CompileToTape(EXAMPLES_DIR "/hello.prg");
    hello.image.back() ^= 1;
    TapeRunResult result = LoadAndRunTape(Booted(), hello.image, {});
    EXPECT_FALSE(result.called);
    EXPECT_EQ(result.basicReport, "Loading error, 10:1");
}

}  // namespace
}  // namespace tape
