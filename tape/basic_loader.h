// The BASIC program that loads and starts a compiled program, tokenised as the Spectrum
// stores it:
//   10 LOAD "" CODE
//   20 RANDOMIZE USR 23900
// RAMTOP stays where it is: with CLEAR 23899 the 80 bytes that BASIC keeps free below the
// machine stack reach down into the loader itself, and the next statement stops with "Out
// of memory". The code therefore runs with the machine stack at the top of memory.
#pragma once

#include <cstdint>
#include <string>

namespace tape {

constexpr uint16_t kCodeAddress = 23900;
constexpr uint16_t kLoaderFirstLine = 10;

// The program's bytes from the first line number to the last line's ENTER.
std::string BasicLoader();

}  // namespace tape
