/*
 * Parses an assembler's symbol listing of "NAME EQU VALUE" lines into a map from name to address.
 * Any other line is skipped.
 */
#include "tape/symbols.h"

#include <sstream>

namespace tape {

Symbols ParseSymbols(const std::string& text) {
    Symbols symbols;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, equ, value;
        if (!(fields >> name >> equ >> value) || equ != "EQU" || value.empty()) continue;
        // A trailing colon on the name and an H on the value are dropped: "start: EQU 5D7CH" gives
        // start = 0x5D7C.
        if (name.back() == ':') name.pop_back();
        if (value.back() == 'H') value.pop_back();
        // A name listed twice keeps its last value.
        symbols[name] = static_cast<uint16_t>(std::stoul(value, nullptr, 16));
    }
    return symbols;
}

std::optional<uint16_t> FindSymbol(const Symbols& symbols, const std::string& name) {
    auto found = symbols.find(name);
    if (found == symbols.end()) return std::nullopt;
    return found->second;
}

}  // namespace tape
