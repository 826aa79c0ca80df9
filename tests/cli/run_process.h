// Runs a program in the current folder and collects its exit code, standard output and
// standard error.
#pragma once

#include <string>
#include <vector>

namespace velmar_test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace velmar_test
