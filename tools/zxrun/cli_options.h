// The command line of zxrun.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zxrun {

struct Variable {
    std::string name;
    bool isWord;
};

struct CliOptions {
    std::string programFile;  // FILE.asm, or FILE.tap to load from tape
    std::string keys;
    double seconds = 50;
    std::string pngFile;
    std::string romFile;
    std::string symbolsFile;  // labels from this symbol file instead of the assembler text
    std::vector<Variable> variables;
    bool showAttributes = false;
    bool showHelp = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

// Throws UsageError for an unknown option, a missing value or a missing file name.
CliOptions ParseCommandLine(const std::vector<std::string>& args);

}  // namespace zxrun
