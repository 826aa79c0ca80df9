// Compiles one source text in a fresh temporary folder, as the compile command does
// ("prog.prg" in, "prog.prg.asm" and the listing "error.prg" out), and keeps the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmar_test {

struct Compilation {
    bool compiled = false;      // false: a compile error ended it
    std::string output;         // "prog.prg.asm"; empty when none is left
    bool outputLeft = false;    // a compile error removes the output
    std::string listing;        // "error.prg"
    std::string source;         // "prog.prg" as the compilation left it
    int64_t errorLine = 0;
    std::string errorMessage;   // without BEL and final full stop
};

// With the fixture library as "libasm.lib"; `checks` as velmarc --checks.
Compilation CompileSource(const std::string& source, bool checks = false);

// With the given "libasm.lib" contents, or with no library file at all.
Compilation CompileSourceWithLibrary(const std::string& source,
                                     const std::optional<std::string>& library, bool checks = false);

// "VAR " declarations CR LF "BEGIN" CR LF statements CR LF "END." CR LF; no VAR section
// when the declarations are empty.
std::string ProgramSource(const std::string& declarations, const std::string& statements);

// The listing's error marker: six blanks, "<< ", BEL, "(line) Error: ", message, ". >>".
std::string ErrorMarker(int64_t line, const std::string& message);

}  // namespace velmar_test
