// Loading a program from tape as a user would: LOAD "" typed in BASIC's editor, the tape
// played into the EAR socket from that moment on, and the ROM's own loader reading it. The
// BASIC loader on the tape then calls the code at 23900, which runs as RunProgram's does.
#pragma once

#include "tools/zxrun/program_run.h"

#include <string>

namespace zxrun {

struct TapeRunResult {
    bool called = false;       // the code at 23900 was called
    uint64_t loadTStates = 0;  // from typing LOAD "" to the call, or to the end of the tape
    RunResult run;             // from the call on; the machine as it ended when never called
    std::string basicReport;   // BASIC's lower screen once its editor waits for a key again
};

// Throws std::runtime_error for an image that is no tape.
TapeRunResult LoadAndRunTape(const MachineState& booted, const std::string& image,
                             const RunOptions& options);

}  // namespace zxrun
