#include "compiler/reader/source_reader.h"

#include "compiler/compilation.h"

namespace velmar {

void ReadNextChar(CompilerState& state) {
    if (state.Files.SourceFile.AtEnd()) {
        state.Look = '.';
        state.SourceExhausted = true;
        return;
    }
    char c = static_cast<char>(state.Files.SourceFile.Next());
    // CR LF, CR alone and LF alone each end one line; Look still holds the previous character.
    if (c == '\r' || (c == '\n' && state.Look != '\r')) ++state.LineNo;
    state.Look = c;
    state.Files.ListingFile.Write(c);
}

bool SourceAtEnd(CompilerState& state) { return state.Files.SourceFile.AtEnd(); }

void ReportError(CompilerState& state, const std::string& message) {
    std::string line = std::to_string(state.TokenLine);
    state.Files.ListingFile.Write("      << \a(" + line + ") Error: " + message + ". >>");
    state.Files.ListingFile.Close();
}

void AbortCompile(CompilerState& state, const std::string& message) {
    ReportError(state, message);
    throw CompileError(state.TokenLine, message);
}

void ReportExpected(CompilerState& state, const std::string& what) {
    AbortCompile(state, what + " Expected");
}

}  // namespace velmar
