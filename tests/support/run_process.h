// Runs a program in the current folder and collects its exit code, standard output and
// standard error.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmar_test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

inline bool operator==(const ProcessResult& a, const ProcessResult& b) {
    return a.exitCode == b.exitCode && a.out == b.out && a.err == b.err;
}

void PrintTo(const ProcessResult& result, std::ostream* out);

// Where a standard stream of the child goes: captured into the result, to /dev/full (every
// write fails with "no space"), or nowhere (closed).
enum class Stream { kCaptured, kFull, kClosed };

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         Stream out = Stream::kCaptured, Stream err = Stream::kCaptured);

// RunProcess for a test whose file permissions must hold: as root, who may write anywhere, the
// program runs as nobody, so it and the folders it uses must be open to everyone.
ProcessResult RunUnprivileged(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace velmar_test
