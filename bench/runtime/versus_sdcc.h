// div and mul against SDCC's own routines for the same operations (__divuint, __moduint,
// __mulint) on the same pseudo-random operands, each called as its compiler calls it.
#pragma once

#include "tools/zxrun/machine.h"

#include <string>
#include <vector>

namespace bench {

struct VersusSdcc {
    std::string operation;  // "div", "div (modulo)", "mul"
    std::string operands;
    double ours = 0, sdcc = 0;  // T-states of one call, averaged over the operands
};

// `library` is the run-time library's text; `cFile` calls SDCC's routines.
std::vector<VersusSdcc> CompareWithSdcc(const zxrun::MachineState& booted, const std::string& library,
                                        const std::string& cFile);

}  // namespace bench
