// One compilation: a .prg source file to its .asm, with the listing "error.prg".
// The core never ends the process; every way a compilation can fail is an exception.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmar {

// A compile error in the source. The listing already ends in its marker and is closed.
class CompileError : public std::runtime_error {
public:
    CompileError(int64_t line, const std::string& message);
    int64_t Line() const { return line_; }
    const std::string& Message() const { return message_; }   // without BEL and final full stop
    std::string BoxText() const;                                 // BEL "(n) Error: " message "."
private:
    int64_t line_;
    std::string message_;
};

// One of the three files could not be opened or created: what() is the line for standard output.
class OpenFailure : public std::runtime_error {
public:
    OpenFailure(int exitCode, const std::string& line);
    int ExitCode() const { return exitCode_; }
private:
    int exitCode_;
};

// Any other read or write failure: what() is "file: system description".
class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::string& fileName, const std::string& description);
    const std::string& FileName() const { return fileName_; }
    const std::string& Description() const { return description_; }
private:
    std::string fileName_;
    std::string description_;
};

struct CompileRequest {
    std::string sourceFileName;
    // Used when "libasm.lib" is not in the current folder; empty for none.
    std::string fallbackLibraryPath;
    bool optimise = false;  // -O: rewrite the generated code for speed
    bool checks = false;    // --checks: check indexes and the stack at run time
};

struct CompileResult {
    std::string outputFileName;     // sourceFileName + ".asm"
    bool libraryCopied = false;     // false when no library file could be opened
};

// Runs the whole compilation in the current folder's context ("error.prg", "libasm.lib").
CompileResult CompileFile(const CompileRequest& request);

// "File compiled successfully in " + source name + ".asm !"
std::string SuccessMessage(const std::string& sourceFileName);

}  // namespace velmar
