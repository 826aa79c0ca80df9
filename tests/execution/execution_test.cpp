// Every tests/execution/cases/*.prg: compiled by the compiler core, assembled, run on the
// emulated Spectrum, and checked against the expectations in its comments.
#include "compiler/codegen/font_code.h"
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tests/execution/case_build.h"
#include "tests/execution/case_directives.h"
#include "tests/support/both_assemblers.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/program_run.h"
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

std::vector<uint8_t> TrimmedCodes(std::vector<uint8_t> codes) {
    while (!codes.empty() && codes.back() == kBlankCode) codes.pop_back();
    return codes;
}

std::string CodesText(const std::vector<uint8_t>& codes) {
    std::string text;
    for (uint8_t code : codes) text += FontCodeText(code);
    return text;
}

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
        if (!address) {
            out << "no variable " << variable.name << "\n";
            continue;
        }
        int value = variable.isWord ? ReadWord(memory, *address) : memory[*address];
        if (value != variable.value)
            out << variable.name << ": expected " << variable.value << ", is " << value << "\n";
    }
    for (const AttributeExpectation& cell : expect.attributes) {
        int value = memory[kAttributesStart + cell.row * 32 + cell.column];
        if (value != cell.value)
            out << "attr " << cell.column << " " << cell.row << ": expected " << int(cell.value)
                << ", is " << value << "\n";
    }
}

void CompareRun(const CaseExpectations& expect, const RunResult& run, std::ostream& out) {
    if (run.returned == expect.neverReturns)
        out << (run.returned ? "returned, but should run on\n"
                             : "did not return within the time limit\n");
    if (expect.border && *expect.border != run.border)
        out << "border: expected " << *expect.border << ", is " << int(run.border) << "\n";
    if (expect.frames && (run.Frames() < expect.frames->first || run.Frames() > expect.frames->second))
        out << "frames: expected " << expect.frames->first << ".." << expect.frames->second << ", took "
            << run.Frames() << "\n";
    if (run.keysLeft > 0) out << run.keysLeft << " keys were never asked for\n";
    for (const std::string& rule : run.brokenRules) out << "on return " << rule << "\n";
}

// Every case runs plain and checked; a case that stops at a failed check runs checked only.
class ExecutionCase : public testing::TestWithParam<CaseBuild> {};

TEST_P(ExecutionCase, RunsAsItsCommentsSay) {
    const fs::path& caseFile = GetParam().file;
    CaseExpectations expect = ParseCaseDirectives(ReadFileBytes(caseFile));
    std::cout << velmar_test::AssemblersNote() << "\n";  // the log names the assemblers
    Assembly assembly = CompileAndAssemble(GetParam());
    RunResult run = RunProgram(Booted(), assembly.code, {ParseKeys(expect.keys)});
    ScreenCodes screen = DecodeScreen(run.memory, FindSymbol(assembly.symbols, "font64"));
    std::ostringstream differences;
    CompareRun(expect, run, differences);
    CompareScreen(expect, screen, differences);
    CompareMemory(expect, assembly.symbols, run.memory, differences);
    if (!differences.str().empty())
        ADD_FAILURE() << caseFile.filename().string() << (GetParam().checked ? " (--checks)" : "")
                      << ":\n" << differences.str() << "after "
                      << run.Frames() << " frames the screen shows:\n" << FramedScreen(screen);
}

std::vector<CaseBuild> CaseBuilds() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(CASES_DIR))
        if (entry.path().extension() == ".prg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<CaseBuild> builds;
    for (const fs::path& file : files) {
        if (!ParseCaseDirectives(ReadFileBytes(file)).checkedOnly) builds.push_back({file, false});
        builds.push_back({file, true});
    }
    return builds;
}

std::string CaseName(const testing::TestParamInfo<CaseBuild>& info) {
    std::string name = info.param.file.stem().string() + (info.param.checked ? "_checked" : "");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecutionCase, testing::ValuesIn(CaseBuilds()), CaseName);

}  // namespace
}  // namespace execution
