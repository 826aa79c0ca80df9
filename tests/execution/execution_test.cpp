// Every tests/execution/cases/*.prg under every build variant: compiled by the compiler core,
// assembled, run on the emulated Spectrum, and checked against the expectations in its
// comments; every variant must also leave what the first one the case runs under leaves.
#include "compiler/codegen/font_code.h"
#include "compiler/compilation.h"
#include "tape/file_io.h"
#include "tests/execution/case_directives.h"
#include "tests/support/both_assemblers.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace execution {
namespace {

namespace fs = std::filesystem;
using namespace tape;
using namespace zxrun;

// The ROM is booted once, on the first call, and every build and run of every case starts from
// that one machine state.
const MachineState& Booted() {
    static const MachineState booted = BootRom(kDefaultRomPath);
    return booted;
}

// Strips trailing blank codes so that a screen row padded to its full width compares equal to
// shorter expected text; "AB" followed by 62 blanks becomes "AB".
std::vector<uint8_t> TrimmedCodes(std::vector<uint8_t> codes) {
    while (!codes.empty() && codes.back() == kBlankCode) codes.pop_back();
    return codes;
}

// Used only to show codes as text in failure messages.
std::string CodesText(const std::vector<uint8_t>& codes) {
    std::string text;
    for (uint8_t code : codes) text += FontCodeText(code);
    return text;
}

// Rows are compared as font codes, not bytes, with each expected source byte mapped through
// FontCode. Both sides are trimmed, so trailing blanks do not matter on either side, and an empty
// expectation asks for an all-blank row. Rows without a directive are not checked. Differences are
// appended to out rather than failing, so one report lists them all.
void CompareScreen(const CaseExpectations& expect, const ScreenCodes& screen, std::ostream& out) {
    for (const auto& [row, text] : expect.screenRows) {
        std::vector<uint8_t> wanted;
        for (char c : text) wanted.push_back(velmar::FontCode(static_cast<uint8_t>(c)));
        wanted = TrimmedCodes(wanted);
        std::vector<uint8_t> shown = TrimmedCodes({screen[row].begin(), screen[row].end()});
        if (shown != wanted)
            out << "screen row " << row << ": expected \"" << CodesText(wanted) << "\", shown \""
                << CodesText(shown) << "\"\n";
    }
}

void CompareMemory(const CaseExpectations& expect, const Symbols& symbols, const Memory& memory,
                   std::ostream& out) {
    for (const VariableExpectation& variable : expect.variables) {
        auto address = FindSymbol(symbols, variable.name);
        // A name that is not among the symbols is reported and skipped, so the other variables are
        // still checked.
        if (!address) {
            out << "no variable " << variable.name << "\n";
            continue;
        }
        // A word is read as two bytes through ReadWord; a byte is read as the single cell.
        int value = variable.isWord ? ReadWord(memory, *address) : memory[*address];
        if (value != variable.value)
            out << variable.name << ": expected " << variable.value << ", is " << value << "\n";
    }
    for (const AttributeExpectation& cell : expect.attributes) {
        // The attribute area is 32 cells per row: attr 31 23 gives 23 * 32 + 31 = 767, its last
        // cell.
        int value = memory[kAttributesStart + cell.row * 32 + cell.column];
        if (value != cell.value)
            out << "attr " << cell.column << " " << cell.row << ": expected " << int(cell.value)
                << ", is " << value << "\n";
    }
}

void CompareRun(const CaseExpectations& expect, const RunResult& run, std::ostream& out) {
    // Equal values mean a mismatch: an ordinary case must return, and a timeout case must still be
    // running when the limit ends the run.
    if (run.returned == expect.neverReturns)
        out << (run.returned ? "returned, but should run on\n"
                             : "did not return within the time limit\n");
    if (expect.border && *expect.border != run.border)
        out << "border: expected " << *expect.border << ", is " << int(run.border) << "\n";
    // The frames range is inclusive at both ends: frames 49 51 accepts 49, 50 or 51.
    if (expect.frames && (run.Frames() < expect.frames->first || run.Frames() > expect.frames->second))
        out << "frames: expected " << expect.frames->first << ".." << expect.frames->second << ", took "
            << run.Frames() << "\n";
    // Every key the directives type must be asked for by the program before the run ends.
    if (run.keysLeft > 0) out << run.keysLeft << " keys were never asked for\n";
    for (const std::string& rule : run.brokenRules) out << "on return " << rule << "\n";
}

using velmar_test::BuildVariant;

// One test instance: one case under one build variant, named by the file stem or by link_ and the
// entry's name.
struct CaseRun {
    std::string name;
    std::string source;
    size_t variant;  // into BuildVariants()
};

// Programs that each call one part of the library: each must link (the sections marked
// hold every name its code calls) and return. link_every_statement.prg, which calls them
// all, stays a file: the tape and library benchmarks load it too.
const std::pair<const char*, const char*> kLinkCases[] = {
    {"empty_program", "BEGIN END."},
    {"array_two_dimensions",
     "VAR M: ARRAYBYTE[2, 2]; W: ARRAYWORD[2, 2]; BEGIN M[2, 1] := W[1, 2] END."},
    {"border", "BEGIN BORDER(7) END."},
    {"clrscr", "BEGIN CLRSCR END."},
    {"color", "BEGIN COLOR(7) END."},
    {"gotoxy", "BEGIN GOTOXY(1, 2) END."},
    {"pause", "BEGIN PAUSE(1) END."},
    {"window", "BEGIN WINDOW(1, 2, 3, 4) END."},
    {"multiply", "VAR X: WORD; BEGIN X := X * 3 END."},
    {"divide", "VAR X: WORD; BEGIN X := X / 3 END."},
    {"modulo", "VAR X: WORD; BEGIN X := X % 3 END."},
    {"write_literal", "BEGIN WRITE('A') END."},
    {"write_number", "BEGIN WRITE(1) END."},
    {"write_string_expression", "VAR S: STRING[3]; BEGIN WRITE(S + 'A') END."},
    {"writeln_alone", "BEGIN WRITELN END."},
    {"readln_alone", "BEGIN READLN END."},
    {"read_byte", "{ keys: 1<ENTER> } VAR B: BYTE; BEGIN READ(B) END."},
    {"read_string", "{ keys: A<ENTER> } VAR S: STRING[3]; BEGIN READ(S) END."},
    {"read_string_array_indexed",
     "{ keys: A<ENTER> } VAR A: ARRAYSTRING[2, 3]; BEGIN READ(A[1]) END."},
    {"read_string_array_unindexed",
     "{ keys: A<ENTER> } VAR A: ARRAYSTRING[2, 3]; BEGIN WRITE(A[2]); READ(A) END."},
    {"string_assignment", "VAR S: STRING[3]; BEGIN S := 'A' + S END."},
    {"string_array_indexed", "VAR A: ARRAYSTRING[2, 3]; BEGIN A[2] := 'A' END."},
    {"string_array_unindexed",
     "VAR A: ARRAYSTRING[2, 3]; S: STRING[3]; BEGIN S := A[1]; A := 'A'; S := A END."},
};

// Fills symbols for the caller, because CompareMemory and OutcomeDifferences look up variables by
// name after the run.
velmar_test::ProgramOutcome BuildAndRun(const std::string& source, const BuildVariant& variant,
                                        const CaseExpectations& expect, Symbols& symbols) {
    velmar_test::BuiltProgram built = velmar_test::BuildProgram(source, variant, LIBRARY_PATH);
    symbols = built.assembly.symbols;
    return velmar_test::RunBuilt(built, Booted(), {ParseKeys(expect.keys)});
}

// A case runs under every variant, or with --checks only when it stops at a failed check,
// or without them only when it does what a check stops; each run must leave what the first
// does.
bool RunsUnder(const CaseExpectations& expect, const BuildVariant& variant) {
    // A --checks variant skips unchecked cases, and any other variant skips checked cases; a case
    // with neither directive runs under all of them.
    return variant.checks ? !expect.uncheckedOnly : !expect.checkedOnly;
}

// Picks the first variant, in BuildVariants() order, that RunsUnder accepts; that run is the one
// the others are compared with.
size_t FirstVariant(const CaseExpectations& expect) {
    const auto& variants = velmar_test::BuildVariants();
    size_t first = 0;
    while (!RunsUnder(expect, variants[first])) ++first;
    return first;
}

class ExecutionCase : public testing::TestWithParam<CaseRun> {};

TEST_P(ExecutionCase, RunsAsItsCommentsSay) {
    const BuildVariant& variant = velmar_test::BuildVariants()[GetParam().variant];
    const std::string& source = GetParam().source;
    CaseExpectations expect = ParseCaseDirectives(source);
    // Written to standard output so that the test log names the assemblers in use.
    std::cout << velmar_test::AssemblersNote() << "\n";  // the log names the assemblers
    Symbols symbols;
    velmar_test::ProgramOutcome outcome = BuildAndRun(source, variant, expect, symbols);
    std::ostringstream differences;
    CompareRun(expect, outcome.run, differences);
    CompareScreen(expect, outcome.screen, differences);
    CompareMemory(expect, symbols, outcome.run.memory, differences);
    const size_t reference = FirstVariant(expect);
    // The reference run is checked against its directives only. Any other variant also builds and
    // runs the reference again and adds every way the two outcomes differ.
    if (GetParam().variant != reference) {
        Symbols referenceSymbols;
        differences << velmar_test::OutcomeDifferences(
            BuildAndRun(source, velmar_test::BuildVariants()[reference], expect, referenceSymbols),
            outcome, symbols);
    }
    // A single failure carries all differences, the frame count and the framed screen, so a case
    // never stops at its first difference.
    if (!differences.str().empty())
        ADD_FAILURE() << GetParam().name << " (" << variant.name << " build):\n"
                      << differences.str() << "after " << outcome.run.Frames()
                      << " frames the screen shows:\n" << FramedScreen(outcome.screen);
}

// Files are sorted so that the instances keep the same order from run to run, and the inline link
// cases follow them. Each source's directives are parsed here to choose its variants, then parsed
// again inside the test.
std::vector<CaseRun> CaseRuns() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(CASES_DIR))
        if (entry.path().extension() == ".prg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> cases;
    for (const fs::path& file : files)
        cases.emplace_back(file.stem().string(), ReadFileBytes(file));
    for (const auto& [name, source] : kLinkCases)
        cases.emplace_back(std::string("link_") + name, source);
    std::vector<CaseRun> runs;
    for (const auto& [name, source] : cases) {
        CaseExpectations expect = ParseCaseDirectives(source);
        for (size_t variant = 0; variant < velmar_test::BuildVariants().size(); ++variant)
            if (RunsUnder(expect, velmar_test::BuildVariants()[variant])) runs.push_back({name, source, variant});
    }
    return runs;
}

// Test names are the case name, an underscore and the variant name; any character that is not a
// letter or a digit becomes '_', so "a-b.c" becomes "a_b_c".
std::string CaseName(const testing::TestParamInfo<CaseRun>& info) {
    std::string name = info.param.name + "_" +
                       velmar_test::BuildVariants()[info.param.variant].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// CaseRuns() is evaluated when the suite is registered, so the cases directory is read before any
// test runs.
INSTANTIATE_TEST_SUITE_P(Cases, ExecutionCase, testing::ValuesIn(CaseRuns()), CaseName);

}  // namespace
}  // namespace execution
