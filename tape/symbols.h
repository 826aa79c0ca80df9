// The symbol file that pasmo writes beside the code: one "NAME EQU 0ABCDH" line per label.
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
