// Random programs that always terminate, for comparing builds of one source: word arithmetic
// at its limits, BYTE truncation, arrays of one and two dimensions, strings (a STRING[0]
// beside a word among them), nested IF, WHILE, REPEAT and FOR, procedures, printing. WHILE
// loops count up or down under every relational operator and chains, against numbers and
// limit variables, their bodies reading the counter first and calling procedures last.
// Every loop runs a bounded number of times and every index lies within its array; nothing
// reads the keyboard.
#pragma once

#include <cstdint>
#include <string>

namespace differential {

// The same seed gives the same program, CR LF line ends.
std::string GenerateProgram(uint32_t seed);

}  // namespace differential
