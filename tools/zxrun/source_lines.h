// The source lines of a program compiled with velmarc -g, from its labels: "LineN_K" before
// the code of source line N, "LinesEnd" behind the program's code.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tape/symbols.h"
#include "tools/zxrun/machine.h"

namespace zxrun {

class SourceLines {
public:
    explicit SourceLines(const tape::Symbols& symbols);

    bool Known() const { return !starts_.empty(); }
    // The source line whose code holds the address, if it is the program's code.
    std::optional<int64_t> LineAt(uint16_t address) const;
    // Where a program stands: the line of PC, else (PC in the library or the ROM) the line
    // of the first return address into the program's code among the top words of the stack.
    struct Place {
        int64_t line;
        bool inCalledCode;  // PC was outside the program's code
    };
    std::optional<Place> PlaceOf(uint16_t pc, uint16_t sp, const Memory& memory) const;

private:
    struct Start {
        uint16_t address;
        int64_t line;
        uint32_t order;  // K of LineN_K
    };
    std::vector<Start> starts_;  // by address
    uint16_t end_ = 0;
};

}  // namespace zxrun
