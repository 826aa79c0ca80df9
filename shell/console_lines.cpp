/*
 * Writes one-line messages to standard output or standard error and turns the outcome into an exit
 * code. A line counts as written only once it, its line feed and a flush have all succeeded.
 * EndWithFailure and EndWithOpenFailure build their lines and pass them through EndWithLine.
 */
#include "shell/console_lines.h"

#include <cerrno>
#include <cstring>

#include "shell/exit_codes.h"

namespace velmar {

namespace {

bool WriteLine(std::FILE* stream, const std::string& line) {
    // Cleared first, so that a failure which sets no errno reads "input/output error" rather than
    // a stale reason.
    errno = 0;
    return std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
           std::fputc('\n', stream) != EOF && std::fflush(stream) == 0;
}

}  // namespace

int EndWithLine(std::FILE* stream, const std::string& line, int code, const char* program) {
    if (WriteLine(stream, line)) return code;
    if (stream == stdout) {
        const char* reason = errno ? std::strerror(errno) : "input/output error";
        WriteLine(stderr, std::string(program) + ": standard output: " + reason);
    }
    return kExitFileFailure;
}

int EndWithFailure(const std::string& what, const char* program) {
    return EndWithLine(stderr, std::string(program) + ": " + what, kExitFileFailure, program);
}

int EndWithOpenFailure(const OpenFailure& failure, const char* program) {
    const int code = failure.ExitCode();
    // When the standard-output line fails, EndWithLine has already reported that on standard
    // error, so the second line is skipped.
    if (EndWithLine(stdout, failure.what(), code, program) != code) return kExitFileFailure;
    return EndWithLine(stderr, std::string(program) + ": " + failure.FileName() + ": " + failure.Reason(),
                       code, program);
}

}  // namespace velmar
