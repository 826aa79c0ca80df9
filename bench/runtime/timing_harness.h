// Timing run-time library routines on the emulated Spectrum: a loop calls the routine a
// number of times with interrupts off, and the same loop without the call is subtracted.
#pragma once

#include "tools/zxrun/machine.h"

#include <string>

namespace bench {

struct TimedCode {
    std::string setup;     // lines run in every pass of both loops (cursor, arguments)
    std::string measured;  // lines run only in the measured loop: the call as a program makes it
    std::string data;      // lines after the loop (strings the call uses)
};

class TimingHarness {
public:
    TimingHarness(const zxrun::MachineState& booted, std::string library);

    // T-states of one pass of `measured`, averaged over `passes` passes, exact to 1/passes.
    double TStatesPerPass(const TimedCode& code, int passes) const;

private:
    uint64_t RunLoop(const TimedCode& code, int passes, bool withMeasured) const;

    const zxrun::MachineState& booted_;
    std::string library_;
};

}  // namespace bench
