// A compiled program's tape: its BASIC loader, then its code for address 23900, both under
// a name made from the source's; written beside the source as FILE.tap.
#pragma once

#include "tape/basic_loader.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tape {

// True when the name ends in the extension (".prg", ".tap") in any case.
bool HasExtension(const std::string& name, const std::string& extension);

// "FILE.tap" for "FILE.prg" (in any case), else the source name with ".tap" added.
std::string TapeFileName(const std::string& sourceFileName);

// The source's name without folder and ".prg", cut to ten characters, with every character
// the Spectrum does not print as typed made a "?": codes outside 32..126, and "^" and "`",
// which it shows as an up arrow and a pound sign.
std::string TapeName(const std::string& sourceFileName);

// The whole image: the loader, then the code.
std::string TapeImage(const std::string& name, const std::string& code);

// BASIC keeps its machine stack below RAMTOP (65367 on a 48K Spectrum, where the user-defined
// graphics begin). The code and variables from 23900 on must leave the stack 512 bytes: a
// longer program would load over the stack and crash the machine.
constexpr size_t kMaxCodeSize = 65367 - 512 - kCodeAddress;

// The program does not fit below the machine stack.
class ProgramTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Assembles asmFile and writes its tape under a temporary name that becomes tapFile only once
// complete. Throws AssemblyError when the assembler fails, ProgramTooLarge when the code
// exceeds kMaxCodeSize, and std::runtime_error ("FILE: reason") when the tape cannot be
// written; no partial file is left in any case.
void WriteTape(const std::filesystem::path& asmFile, const std::filesystem::path& tapFile,
               const std::string& name);

}  // namespace tape
