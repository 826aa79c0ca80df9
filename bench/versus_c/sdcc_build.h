// Building a C kernel with Debian's SDCC for the Spectrum: our own crt0 at 23900 that jumps to
// main, the kernel's globals at 49152, and only what the kernel calls from SDCC's library.
// Also SDCC's library routines alone, to time them beside the run-time library's.
#pragma once

#include "tape/symbols.h"

#include <filesystem>
#include <string>

namespace bench {

struct CProgram {
    std::string code;     // the bytes from 23900 on
    tape::Symbols symbols;
    int kernelBytes = 0;  // the kernel's own code, without crt0 and SDCC's library routines
};

// How hard SDCC works: its --opt-code-speed alone, or with --max-allocs-per-node 200000 (its
// register allocator's strongest setting, much slower to compile).
enum class SdccEffort { kSpeed, kStrongest };

// sdcc -mz80 --opt-code-speed --reserve-regs-iy, and the allocator's setting for `effort`.
// Throws std::runtime_error with SDCC's messages when a step fails.
CProgram BuildWithSdcc(const std::filesystem::path& cFile, const std::filesystem::path& crt0,
                       SdccEffort effort);

// `cFile` (with --opt-code-speed) and the routines of SDCC's library that it calls, linked
// alone at `codeLocation`, without crt0: the bytes from there on and the map's symbols.
CProgram BuildSdccRoutines(const std::filesystem::path& cFile, int codeLocation);

}  // namespace bench
