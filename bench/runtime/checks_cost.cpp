#include "bench/runtime/checks_cost.h"

#include "bench/runtime/compiled_output.h"
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/temp_folder.h"

#include <stdexcept>

namespace bench {

namespace {

const char kDeclarations[] =
    "VAR A: ARRAYWORD[10]; M: ARRAYWORD[4, 5]; I, J, X: WORD;\r\nPROCEDURE P; BEGIN END;\r\n";

// The variables and the procedure of kDeclarations, with indexes in range, and the stack
// room of the procedure.
const char kData[] =
    "_A      defs 20\n_M      defs 40\n_I      defw 3\n_J      defw 2\n_X      defw 0\n"
    "_P      ret\nRoom_P  equ 0\n";

// The main block's lines of a program that holds one statement.
std::string MainBlockLines(const std::string& statement, const std::string& libraryPath, bool checks) {
    std::string output =
        CompiledSourceOutput(std::string(kDeclarations) + "BEGIN " + statement + " END.\r\n", libraryPath, checks);
    const std::string mainLabel = "\nMAIN\r\n";
    size_t begin = output.find(mainLabel);
    size_t end = output.find("      ret\r\n", begin);
    if (begin == std::string::npos || end == std::string::npos)
        throw std::runtime_error("no main block in the output");
    begin += mainLabel.size();
    return output.substr(begin, end - begin);
}

// Without what a checked build writes at the main block's start, the stack pointer saved and
// the stack's room checked: once a program, not once a statement.
std::string StatementLines(const std::string& statement, const std::string& libraryPath, bool checks) {
    std::string lines = MainBlockLines(statement, libraryPath, checks);
    const std::string start = MainBlockLines("", libraryPath, checks);
    if (lines.compare(0, start.size(), start) == 0) lines.erase(0, start.size());
    return lines;
}

tape::Symbols SymbolsWithVariablesStart(std::string output) {
    LabelAfter(output, "; Variable Area", "bench_variables");
    tape::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "bench.asm";
    tape::WriteFileBytes(file, output);
    return tape::Assemble(file).symbols;
}

int CodeBytesOf(const tape::Symbols& symbols) {
    return *tape::FindSymbol(symbols, "bench_variables") - 23900;
}

}  // namespace

std::vector<CheckCost> CheckCosts(const TimingHarness& harness, const std::string& libraryPath) {
    struct Row {
        const char* statement;
        int budget;
    };
    const Row rows[] = {{"X := A[I]", 60}, {"X := M[I, J]", 110}, {"P", 60}};
    std::vector<CheckCost> costs;
    for (const Row& row : rows) {
        const auto timed = [&](bool checks) {
            return harness.TStatesPerPass({"", StatementLines(row.statement, libraryPath, checks), kData}, 8);
        };
        costs.push_back({row.statement, timed(true) - timed(false), row.budget});
    }
    return costs;
}

CodeBytes PlainAndCheckedCodeBytes(const std::filesystem::path& program, const std::string& libraryPath) {
    tape::Symbols plain = SymbolsWithVariablesStart(CompiledOutput(program, libraryPath));
    tape::Symbols checked = SymbolsWithVariablesStart(CompiledOutput(program, libraryPath, true));
    const auto prints = [](const tape::Symbols& symbols) { return tape::FindSymbol(symbols, "print64").has_value(); };
    return {CodeBytesOf(plain), CodeBytesOf(checked), !prints(plain) && prints(checked)};
}

}  // namespace bench
