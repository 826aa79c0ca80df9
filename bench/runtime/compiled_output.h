// Compiling a program for a benchmark: the output text of velmarc, plain or with --checks.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// Compiles a copy of the program in a fresh folder with the given libasm.lib and returns
// the text of FILE.prg.asm.
std::string CompiledOutput(const std::filesystem::path& program, const std::string& libraryPath,
                           bool checks = false);

// The same for a source given as text.
std::string CompiledSourceOutput(const std::string& source, const std::string& libraryPath,
                                 bool checks = false);

// Puts a label line right after the line that holds `marker`; throws when there is none.
void LabelAfter(std::string& text, const std::string& marker, const std::string& label);

}  // namespace bench
