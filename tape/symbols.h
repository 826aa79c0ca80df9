// The symbol file an assembler writes beside the code: one line per label, "NAME EQU 0ABCDH"
// from pasmo, "NAME: EQU 0x0000ABCD" from sjasmplus.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tape {

using Symbols = std::map<std::string, uint16_t>;

Symbols ParseSymbols(const std::string& text);

std::optional<uint16_t> FindSymbol(const Symbols& symbols, const std::string& name);

}  // namespace tape
