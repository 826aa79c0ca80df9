// Lines on the process's standard output and error, each written and flushed at once, so
// that a message that could not be written never passes for one that was.
#pragma once

#include <cstdio>
#include <string>

#include "compiler/errors.h"

namespace velmar {

// The exit code to end with once line (and a line feed) is on stream: code when it was
// written and flushed, else 4. A failure of standard output is reported on standard error
// as "PROGRAM: standard output: REASON".
int EndWithLine(std::FILE* stream, const std::string& line, int code, const char* program);

// "PROGRAM: what" on standard error, then exit code 4.
int EndWithFailure(const std::string& what, const char* program);

// The failure's line on standard output, then "PROGRAM: FILE: REASON" on standard error;
// the failure's exit code once both are written.
int EndWithOpenFailure(const OpenFailure& failure, const char* program);

}  // namespace velmar
