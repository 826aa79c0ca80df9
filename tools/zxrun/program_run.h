// Calling a program on the booted Spectrum as BASIC's RANDOMIZE USR 23900 does, and running
// it until it returns or its time is up.
#pragma once

#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/machine.h"

#include <optional>
#include <string>
#include <vector>

namespace zxrun {

constexpr uint16_t kProgramStart = 23900;
constexpr int kFramesPerSecond = 50;

struct RunOptions {
    std::vector<KeyStep> keys;  // typed in order, each key once the program polls the keyboard
    uint64_t frameLimit = 50 * kFramesPerSecond;
    Machine::KeyWaitTest keyWaits = nullptr;  // where the program waits for a key, for <WAITKEY>
    std::optional<uint16_t> checkedStop{};  // the library's ck_stop, where a failed check goes
};

struct RunResult {
    bool returned = false;
    uint16_t stackAtCall = 0;  // SP as the program found it, on the return address
    uint64_t tStates = 0;
    uint8_t border = 0;
    size_t keysLeft = 0;  // keys never typed because the program stopped polling
    // What a program that returned broke of BASIC's rules for USR code: IY kept on the system
    // variables, H'L' kept for the return to BASIC, interrupts left enabled, the lower
    // screen's attribute (BORDCR) as a border of 0..7 leaves it. One line each.
    std::vector<std::string> brokenRules;
    Memory memory{};
    uint16_t pc = 0, sp = 0;  // where the run ended
    // A --checks build's failed check: the source line it names (modulo 65536), in HL at ck_stop.
    std::optional<uint16_t> checkedStopLine;

    uint64_t Frames() const { return tStates / kFrameTStates; }
};

// Throws std::runtime_error when the code does not fit between 23900 and the end of memory.
RunResult RunProgram(const MachineState& booted, const std::string& code, const RunOptions& options);

// Runs a program that has just been called (the return address on top of the stack) until it
// returns there or its time is up; its T-states are counted from the call.
RunResult RunCalledProgram(Machine& machine, const RunOptions& options);

}  // namespace zxrun
