// Programs whose checked build once wrote outside a variable or ran the stack over the code
// without a stop: a string array written without an index while the element addressed last
// lies in another array (or none was addressed yet), and a stack run away through a deep
// expression, in a recursion or in a main block with too little room. Each is loaded from
// tape and run as a user would, and must stop with its message and return to BASIC, which
// shows its report; no code byte has changed, the cell that keeps BASIC's stack pointer
// still holds it, and no variable but those the program set before the stop has changed.
#include "tape/tape_file.h"
#include "tests/execution/checked_stop.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"
#include "tools/zxrun/tape_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace execution {
namespace {

using namespace zxrun;

struct EscapeCase {
    std::string name;
    // The source for a build; a program that must fill memory sizes itself by its length.
    std::function<std::string(const velmar_test::BuildVariant&)> source;
    int row;              // where the message shows
    std::string message;  // as the screen shows it
    std::vector<std::pair<std::string, uint16_t>> wordsSet;  // before the stop
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

// B is written through while A's element, four bytes in front of W, was addressed last.
std::string StringArrayProgram(const std::string& before, const std::string& statement) {
    return "VAR A: ARRAYSTRING[2, 3]; W: WORD; B: ARRAYSTRING[2, 20];\r\n"
           "BEGIN\r\n"
           "  W := 7;\r\n"
           "  " + before + "\r\n"
           "  " + statement + "\r\n"
           "  WRITELN(W)\r\n"
           "END.\r\n";
}

EscapeCase StringArrayCase(const std::string& name, const std::string& before,
                           const std::string& statement) {
    const std::string source = StringArrayProgram(before, statement);
    return {name, [source](const velmar_test::BuildVariant&) { return source; }, 1,
            "INDEX OUT OF RANGE IN LINE 5", {{"_W", 7}}};
}

// W + (W + ( ... W ... )): `levels` left operands wait on the stack at once.
std::string DeepExpression(int levels) {
    std::string expression = "W";
    for (int i = 0; i < levels; ++i) expression = "W + (" + expression + ")";
    return expression;
}

const char kStackStop[] = "STACK OVERFLOW IN LINE ";

std::string RecursionProgram() {
    return "VAR W: WORD;\r\n"
           "PROCEDURE P;\r\n"
           "BEGIN\r\n"
           "  W := " + DeepExpression(66) + ";\r\n"
           "  P\r\n"
           "END;\r\n"
           "BEGIN\r\n"
           "  P\r\n"
           "END.\r\n";
}

std::string FullMemoryProgram(uint32_t padding) {
    return "VAR W: WORD; PAD: ARRAYBYTE[" + std::to_string(padding) + "];\r\n"
           "BEGIN\r\n"
           "  W := " + DeepExpression(300) + "\r\n"
           "END.\r\n";
}

// The program with the array that makes it as long as a tape may hold.
std::string FullMemorySource(const velmar_test::BuildVariant& variant) {
    const size_t unpadded =
        velmar_test::BuildProgram(FullMemoryProgram(1), variant, LIBRARY_PATH).assembly.code.size();
    return FullMemoryProgram(static_cast<uint32_t>(1 + tape::kMaxCodeSize - unpadded));
}

std::vector<EscapeCase> EscapeCases() {
    return {
        StringArrayCase("StringArrayWrittenAfterAnotherWasAddressed", "WRITELN(A[2]);",
                        "B := 'ABCDEFGHIJKLMNOPQRST';"),
        StringArrayCase("StringArrayReadIntoAfterAnotherWasAddressed", "WRITELN(A[2]);", "READLN(B);"),
        StringArrayCase("StringArrayAppendedToBeforeAnyWasAddressed", "WRITELN;",
                        "B := B + 'ABCDEFGHIJKLMNOPQRST';"),
        {"RecursionAfterADeepExpression", [](const velmar_test::BuildVariant&) { return RecursionProgram(); },
         0, kStackStop + std::string("5"), {}},
        {"DeepExpressionInAFullMemory", FullMemorySource, 0, kStackStop + std::string("2"), {}},
    };
}

class CheckedEscape : public testing::TestWithParam<EscapeCase> {};

void ExpectStop(const EscapeCase& c, const velmar_test::BuildVariant& variant) {
    static const MachineState booted = BootRom(kDefaultRomPath);
    velmar_test::BuiltProgram built = velmar_test::BuildProgram(c.source(variant), variant, LIBRARY_PATH);
    const std::string& image = built.assembly.code;
    ASSERT_LE(image.size(), tape::kMaxCodeSize) << "the program fits on a tape";
    TapeRunResult result = LoadAndRunTape(booted, tape::TapeImage("prog", image), {});
    ASSERT_TRUE(result.called);
    const RunResult& run = result.run;
    ExpectReturnedFromStop(built, run);
    EXPECT_EQ(result.basicReport, "OK, 20:1");
    ScreenCodes screen = DecodeScreen(run.memory, *tape::FindSymbol(built.assembly.symbols, "font64"));
    EXPECT_EQ(RowText(screen[c.row]), c.message + std::string(64 - c.message.size(), ' '));
    std::string variables = image.substr(built.variablesStart - kProgramStart,
                                         built.variablesEnd - built.variablesStart);
    for (const auto& [name, value] : c.wordsSet) {
        const size_t at = *tape::FindSymbol(built.assembly.symbols, name) - built.variablesStart;
        variables[at] = static_cast<char>(value & 0xFF);
        variables[at + 1] = static_cast<char>(value >> 8);
    }
    EXPECT_EQ(std::string(run.memory.begin() + built.variablesStart, run.memory.begin() + built.variablesEnd),
              variables)
        << "the variables";
}

TEST_P(CheckedEscape, StopsAndReturnsToBasicWithNothingOverwritten) {
    UnderEveryCheckedBuild(GetParam(), ExpectStop);
}

INSTANTIATE_TEST_SUITE_P(Escapes, CheckedEscape, testing::ValuesIn(EscapeCases()),
                         [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace execution
