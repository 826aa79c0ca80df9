// The ways a compilation can fail. Every layer of the compiler may throw them; none of them
// ends the process, the front end decides what to show.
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
private:
    int64_t line_;
    std::string message_;
};

// One of the files could not be opened or created: what() is the line for standard output,
// FileName() the file and Reason() why, in the system's words.
class OpenFailure : public std::runtime_error {
public:
    OpenFailure(int exitCode, const std::string& line, const std::string& fileName,
                const std::string& reason);
    int ExitCode() const { return exitCode_; }
    const std::string& FileName() const { return fileName_; }
    const std::string& Reason() const { return reason_; }
private:
    int exitCode_;
    std::string fileName_;
    std::string reason_;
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

}  // namespace velmar
