// The ways a compilation can fail. Every layer of the compiler may throw them; none of them
// ends the process, the front end decides what to show.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmar {

// A further word on a compile error, about a place in the source (line and column from 1).
struct ErrorNote {
    int64_t Line;
    int64_t Column;
    std::string Text;
    bool operator==(const ErrorNote& other) const {
        return Line == other.Line && Column == other.Column && Text == other.Text;
    }
};

// A compile error in the source. The listing already ends in its marker and is closed.
// Line and column are those of the token the error names; the column counts bytes from 1.
class CompileError : public std::runtime_error {
public:
    CompileError(int64_t line, int64_t column, const std::string& message);
    int64_t Line() const { return line_; }
    int64_t Column() const { return column_; }
    const std::string& Message() const { return message_; }   // without BEL and final full stop
    const std::vector<ErrorNote>& Notes() const { return notes_; }
    void AddNote(ErrorNote note) { notes_.push_back(std::move(note)); }
private:
    int64_t line_;
    int64_t column_;
    std::string message_;
    std::vector<ErrorNote> notes_;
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
