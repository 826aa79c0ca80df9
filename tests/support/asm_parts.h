// The parts of an output file that fragment tests compare, and a compact way to write
// expected instruction lines.
#pragma once

#include <initializer_list>
#include <string>

namespace velmar_test {

// Expected output lines, each ended by CR LF: a text ending in ':' is a label line written
// at column 0 without the colon; every other text is an instruction line after six blanks.
std::string Code(std::initializer_list<std::string> lines);

// The lines between the label line "MAIN" and the main block's final "ret".
std::string MainBlock(const std::string& output);

// The lines between the two header lines and the label line "MAIN" (the procedures).
std::string Procedures(const std::string& output);

// From the first lone-CR line of the library block to its end line, both included.
std::string LibraryBlock(const std::string& output);

// Everything after the library block: the variable area and the string constants.
std::string DataAreas(const std::string& output);

}  // namespace velmar_test
