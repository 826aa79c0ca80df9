// The BASIC program that loads and starts a compiled program, tokenised as the Spectrum
// stores it:
//   10 LOAD "" CODE
//   20 RANDOMIZE USR 23900
// RAMTOP stays where it is. CLEAR 23899 would leave 144 bytes above the program area
// (23755) for the loader, BASIC's edit line and work space, the machine stack and the 80
// bytes the ROM keeps free between them: the next statement, LOAD's header buffer or USR's
// number, would stop with "Out of memory". The code runs with the stack at the top of memory.
#pragma once

#include <cstdint>
#include <string>

namespace tape {

constexpr uint16_t kCodeAddress = 23900;
constexpr uint16_t kLoaderFirstLine = 10;

// The program's bytes from the first line number to the last line's ENTER.
std::string BasicLoader();

}  // namespace tape
