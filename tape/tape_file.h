// A compiled program's tape: its BASIC loader, then its code for address 23900, both under
// a name made from the source's; written beside the source as FILE.tap.
#pragma once

#include <filesystem>
#include <string>

namespace tape {

// True when the name ends in the extension (".prg", ".tap") in any case.
bool HasExtension(const std::string& name, const std::string& extension);

// "FILE.tap" for "FILE.prg" (in any case), else the source name with ".tap" added.
std::string TapeFileName(const std::string& sourceFileName);

// The source's name without folder and ".prg", cut to ten characters, with every character
// the Spectrum does not print as typed made a "?".
std::string TapeName(const std::string& sourceFileName);

// The whole image: the loader, then the code.
std::string TapeImage(const std::string& name, const std::string& code);

// Assembles asmFile and writes its tape under a temporary name that becomes tapFile only once
// complete. Throws AssemblyError when the assembler fails and std::runtime_error
// ("FILE: reason") when the tape cannot be written; no partial file is left either way.
void WriteTape(const std::filesystem::path& asmFile, const std::filesystem::path& tapFile,
               const std::string& name);

}  // namespace tape
