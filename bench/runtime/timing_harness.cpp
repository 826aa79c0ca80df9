/*
 * Times a snippet by assembling two loops that differ only in the measured lines, running each
 * from the booted machine state and subtracting their T-states. Each run writes the loop plus the
 * library text to a temporary assembly file, assembles it and runs the code; a run that does not
 * return throws std::runtime_error.
 */
#include "bench/runtime/timing_harness.h"

#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tools/zxrun/program_run.h"
#include "tape/temp_folder.h"

#include <stdexcept>

namespace bench {

namespace {

// The pass counter lives in memory so that the routine may use every register.
std::string LoopProgram(const TimedCode& code, int passes, bool withMeasured) {
    // The code starts at 23900 with interrupts off, and setup runs in both loops so that its cost
    // cancels. The pass counter is a word, so passes must fit in 16 bits. The lines in data follow
    // the counter word, after the ret.
    return "        org  23900\n"
           "        di\n"
           "        ld   hl," + std::to_string(passes) + "\n"
           "        ld   (bench_passes),hl\n"
           "bench_pass\n" + code.setup + (withMeasured ? code.measured : "") +
           "        ld   hl,(bench_passes)\n"
           "        dec  hl\n"
           "        ld   (bench_passes),hl\n"
           "        ld   a,h\n"
           "        or   l\n"
           "        jp   nz,bench_pass\n"
           "        ei\n"
           "        ret\n"
           "bench_passes\n"
           "        defw 0\n" + code.data;
}

}  // namespace

TimingHarness::TimingHarness(const zxrun::MachineState& booted, std::string library)
    : booted_(booted), library_(std::move(library)) {}

double TimingHarness::TStatesPerPass(const TimedCode& code, int passes) const {
    uint64_t with = RunLoop(code, passes, true);
    uint64_t without = RunLoop(code, passes, false);
    // The loop overhead is the same in both runs, so only the measured lines remain; for example,
    // 1000000 minus 900000 T-states over 256 passes gives 390.625.
    return static_cast<double>(with - without) / passes;
}

uint64_t TimingHarness::RunLoop(const TimedCode& code, int passes, bool withMeasured) const {
    tape::TempFolder folder;
    const auto source = folder.Path() / "bench.asm";
    tape::WriteFileBytes(source, LoopProgram(code, passes, withMeasured) + library_);
    zxrun::RunResult run = zxrun::RunProgram(booted_, tape::Assemble(source).code, {});
    if (!run.returned) throw std::runtime_error("a timing loop did not return");
    return run.tStates;
}

}  // namespace bench
