// Programs that a --checks build stops: an index outside its bound for every kind of array,
// dimension and access, and a recursion without end. Each stop prints its message with the
// line of the access on a new line, turns the border red and returns to BASIC with the
// stack as BASIC left it; nothing outside the stack has changed: not the array, not the
// variables beside it, not the program's code.
#include "tests/execution/checked_stop.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace execution {
namespace {

using namespace zxrun;

struct StopCase {
    std::string name;
    std::string declaration;  // of the array A
    std::string statements;   // on line 5, the last one the stop
    std::string message;      // as the screen shows it
};

// M and N lie on either side of A; X and S are set before the stop too.
std::string Program(const StopCase& c) {
    return "VAR M: WORD; " + c.declaration + "; N, I, X: WORD; S: STRING[5];\r\n"
           "PROCEDURE P; BEGIN P END;\r\n"
           "BEGIN\r\n"
           "  M := 4660; N := 22136; X := 99; S := 'KEPT'; WRITE('RUNNING');\r\n"
           "  " + c.statements + "\r\n"
           "  WRITE('NOT STOPPED')\r\n"
           "END.\r\n";
}

const char kIndexStop[] = "INDEX OUT OF RANGE IN LINE 5";

struct ArrayKind {
    const char* name;
    const char* declaration;
    uint16_t bound;  // of the dimension under test
    const char* element;  // with {} for the index under test
    const char* read;     // a statement reading the element @
    const char* write;    // a statement writing it
};

std::string WithIndex(std::string text, const std::string& index) {
    size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, index);
    return text;
}

std::string WithElement(std::string statement, const std::string& element) {
    size_t at = statement.find('@');
    statement.replace(at, 1, element);
    return statement;
}

std::vector<StopCase> StopCases() {
    const ArrayKind kinds[] = {
        {"Word", "A: ARRAYWORD[5]", 5, "A[{}]", "X := @;", "@ := 7;"},
        {"Byte", "A: ARRAYBYTE[5]", 5, "A[{}]", "X := @;", "@ := 7;"},
        {"String", "A: ARRAYSTRING[5, 3]", 5, "A[{}]", "S := @;", "@ := 'AB';"},
        {"StringOperand", "A: ARRAYSTRING[5, 3]", 5, "A[{}]", "WRITE(S + @);", "S := 'A' + @;"},
        {"WordRow", "A: ARRAYWORD[3, 4]", 3, "A[{}, 2]", "X := @;", "@ := 7;"},
        {"WordColumn", "A: ARRAYWORD[3, 4]", 4, "A[2, {}]", "X := @;", "@ := 7;"},
        {"ByteRow", "A: ARRAYBYTE[3, 4]", 3, "A[{}, 2]", "X := @;", "@ := 7;"},
        {"ByteColumn", "A: ARRAYBYTE[3, 4]", 4, "A[2, {}]", "X := @;", "@ := 7;"},
    };
    std::vector<StopCase> cases;
    for (const ArrayKind& kind : kinds) {
        const std::string element = WithIndex(kind.element, "I");
        for (unsigned index : {0u, kind.bound + 1u, 65535u}) {
            const std::string set = "I := " + std::to_string(index) + "; ";
            const std::string suffix = "_" + std::to_string(index);
            cases.push_back({std::string(kind.name) + "Read" + suffix, kind.declaration,
                             set + WithElement(kind.read, element), kIndexStop});
            cases.push_back({std::string(kind.name) + "Write" + suffix, kind.declaration,
                             set + WithElement(kind.write, element), kIndexStop});
        }
        cases.push_back({std::string(kind.name) + "ReadInto", kind.declaration,
                         "I := " + std::to_string(kind.bound + 1) + "; READ(" + element + ");",
                         kIndexStop});
    }
    cases.push_back({"ConstantIndex", "A: ARRAYWORD[5]", "A[6] := 4660;", kIndexStop});
    cases.push_back({"RowRightColumnWrong", "A: ARRAYWORD[3, 4]", "A[3, 5] := 1;", kIndexStop});
    cases.push_back({"RowWrongColumnRight", "A: ARRAYBYTE[3, 4]", "A[4, 1] := 1;", kIndexStop});
    cases.push_back({"StringRelationLeft", "A: ARRAYSTRING[5, 3]", "I := 0; IF A[I] = S THEN X := 1;",
                     kIndexStop});
    cases.push_back({"StringRelationRight", "A: ARRAYSTRING[5, 3]", "I := 6; IF S < A[I] THEN X := 1;",
                     kIndexStop});
    cases.push_back({"NoElements", "A: ARRAYWORD[0]", "X := A[1];", kIndexStop});
    cases.push_back({"RunawayRecursion", "A: ARRAYWORD[5]", "P;", "STACK OVERFLOW IN LINE 2"});
    return cases;
}

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.statements; }

class CheckedStop : public testing::TestWithParam<StopCase> {};

void ExpectStop(const StopCase& c, const velmar_test::BuildVariant& variant) {
    static const MachineState booted = BootRom(kDefaultRomPath);
    velmar_test::BuiltProgram built = velmar_test::BuildProgram(Program(c), variant, LIBRARY_PATH);
    RunResult run = RunProgram(booted, built.assembly.code, {});
    const auto address = [&](const char* label) { return *tape::FindSymbol(built.assembly.symbols, label); };

    ExpectReturnedFromStop(built, run);
    ScreenCodes screen = DecodeScreen(run.memory, address("font64"));
    EXPECT_EQ(RowText(screen[0]), "RUNNING" + std::string(57, ' '));
    EXPECT_EQ(RowText(screen[1]), c.message + std::string(64 - c.message.size(), ' '));
    EXPECT_EQ(ReadWord(run.memory, address("_M")), 4660);
    EXPECT_EQ(ReadWord(run.memory, address("_N")), 22136);
    EXPECT_EQ(ReadWord(run.memory, address("_X")), 99);
    EXPECT_EQ(std::string(run.memory.begin() + address("_S"), run.memory.begin() + address("_S") + 5),
              "\4KEPT");
    EXPECT_TRUE(std::all_of(run.memory.begin() + address("_A"), run.memory.begin() + address("_N"),
                            [](uint8_t byte) { return byte == 0; }))
        << "the array";
}

TEST_P(CheckedStop, StopsWithTheLineAndLeavesTheRestAsItWas) { UnderEveryCheckedBuild(GetParam(), ExpectStop); }

INSTANTIATE_TEST_SUITE_P(Stops, CheckedStop, testing::ValuesIn(StopCases()),
                         [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace execution
