#include "compiler/compilation.h"

namespace velmar {

CompileError::CompileError(int line, const std::string& message)
    : std::runtime_error("(" + std::to_string(line) + ") Error: " + message + "."),
      line_(line), message_(message) {}

std::string CompileError::BoxText() const { return "\a" + std::string(what()); }

OpenFailure::OpenFailure(int exitCode, const std::string& line)
    : std::runtime_error(line), exitCode_(exitCode) {}

FileFailure::FileFailure(const std::string& fileName, const std::string& description)
    : std::runtime_error(fileName + ": " + description),
      fileName_(fileName), description_(description) {}

std::string SuccessMessage(const std::string& sourceFileName) {
    return "File compiled successfully in " + sourceFileName + ".asm !";
}

CompileResult CompileFile(const CompileRequest& request) {
    throw OpenFailure(1, "Error opening input file " + request.sourceFileName);
}

}  // namespace velmar
