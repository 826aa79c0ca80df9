// ASM blocks: the lines after ASM, up to a line that holds only END or END;, go into the
// output as they stand. ASM stands on a line of its own; blanks and tabs may stand around
// it and around END.
#include <string>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& line) {
    size_t first = 0, last = line.size();
    while (first < last && IsBlankOrTab(line[first])) ++first;
    while (last > first && IsBlankOrTab(line[last - 1])) --last;
    return line.substr(first, last - first);
}

bool EndsBlock(const std::string& line) {
    std::string word = Trimmed(line);
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return word == "END" || word == "END;";
}

}  // namespace

void CompileAsmBlock(CompilerState& state) {
    if (state.Token != tkAsm) ReportExpected(state, TokenTable[tkAsm]);
    if (state.PreviousTokenLine == state.ErrorLine) AbortCompile(state, "ASM not at the start of a line");
    std::string line;
    ReadSourceLine(state, line);
    if (!Trimmed(line).empty()) ReportExpected(state, "End of line");
    for (;;) {
        state.ErrorLine = state.LineNo + 1;
        if (!ReadSourceLine(state, line)) AbortCompile(state, "Unexpected end of file in ASM");
        if (EndsBlock(line)) break;
        EmitOp(state, opAsmLine, 0, line);
    }
    NextToken(state);
}

}  // namespace velmar
