/*
 * Ends a compilation from the CompilerState: the marked line names TokenLine, goes into the
 * listing of its files, and that listing is closed before CompileError is thrown with the same
 * line.
 */
#include "compiler/reader/source_reader.h"

#include "compiler/compilation.h"

namespace velmar {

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
