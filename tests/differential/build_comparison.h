// One program under every build: each must compile, assemble with pasmo and with sjasmplus
// to the same bytes (when sjasmplus is there), and leave on the emulated Spectrum what the
// plain build leaves (-O --checks what --checks leaves).
#pragma once

#include "tools/zxrun/machine.h"

#include <string>

namespace differential {

struct ComparisonTools {
    const zxrun::MachineState& booted;
    std::string libraryPath;  // libasm.lib
};

// "" when every build agrees, else one line per difference, each naming its build.
std::string CompareBuilds(const std::string& source, const ComparisonTools& tools);

}  // namespace differential
