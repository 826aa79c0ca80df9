// The bytes of run-time library that a compiled program carries.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// Compiles the program with the given libasm.lib and assembles it (with sjasmplus too, when
// it is there, which must give the same bytes); returns the size in bytes of the code
// between the output's library start and end lines.
int LinkedLibraryBytes(const std::filesystem::path& program, const std::string& libraryPath);

}  // namespace bench
