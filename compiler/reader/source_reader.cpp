#include "compiler/reader/source_reader.h"

#include "compiler/compilation.h"
#include "compiler/tables/string_pool.h"

namespace velmar {

void ReadNextChar(CompilerState& state) {
    if (state.Files.SourceFile.AtEnd()) {
        state.Look = '.';
        state.SourceExhausted = true;
        return;
    }
    state.Look = static_cast<char>(state.Files.SourceFile.Next());
    state.Files.ListingFile.Write(state.Look);
    if (state.Look == '\r') ++state.LineNo;
}

bool SourceAtEnd(CompilerState& state) { return state.Files.SourceFile.AtEnd(); }

void ReportError(CompilerState& state, const std::string& message) {
    std::string line = DecimalText(state.LineNo + 1);
    state.Files.ListingFile.Write("      << \a(" + line + ") Error: " + message + ". >>");
    state.Files.ListingFile.Close();
}

void AbortCompile(CompilerState& state, const std::string& message) {
    ReportError(state, message);
    throw CompileError(state.LineNo + 1, message);
}

void ReportExpected(CompilerState& state, const std::string& what) {
    AbortCompile(state, what + " Expected");
}

}  // namespace velmar
