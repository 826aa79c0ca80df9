/*
 * Builds each failure's what() text from its parts and keeps the parts for the front end: a
 * compile error reads "(12) Error: message.", a file failure "name: description", an open failure
 * the line it was given.
 */
#include "compiler/errors.h"

namespace velmar {

CompileError::CompileError(int64_t line, int64_t column, const std::string& message)
    : std::runtime_error("(" + std::to_string(line) + ") Error: " + message + "."),
      line_(line), column_(column), message_(message) {}

OpenFailure::OpenFailure(int exitCode, const std::string& line, const std::string& fileName,
                         const std::string& reason)
    : std::runtime_error(line), exitCode_(exitCode), fileName_(fileName), reason_(reason) {}

FileFailure::FileFailure(const std::string& fileName, const std::string& description)
    : std::runtime_error(fileName + ": " + description),
      fileName_(fileName), description_(description) {}

}  // namespace velmar
