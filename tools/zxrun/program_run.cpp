#include "tools/zxrun/program_run.h"

#include "tools/zxrun/keyboard.h"

#include <algorithm>
#include <stdexcept>

namespace zxrun {

namespace {

constexpr uint16_t kBasicReturnAddress = 11563;  // in the ROM's USR handling
constexpr uint16_t kCalculatorHl = 10072;        // H'L' while BASIC evaluates USR
constexpr uint16_t kBorderAttribute = 23624;     // BORDCR: the attribute of the lower screen

// The machine as USR leaves it: IY on the system variables, IM 1 with interrupts on,
// BC the address called, H'L' as the calculator needs it back, the ROM's return address on
// the stack.
void CallProgram(Machine& machine) {
    machine.SetRegister(regIY, kSystemVariables);
    machine.SetRegister(regHL_, kCalculatorHl);
    machine.SetRegister(regIM, 1);
    machine.SetRegister(regIFF1, 1);
    machine.SetRegister(regIFF2, 1);
    machine.SetRegister(regBC, kProgramStart);
    machine.Push(kBasicReturnAddress);
    machine.SetRegister(regPC, kProgramStart);
}

// The ROM's border routine keeps colour c (0..7) as paper c, with black ink on the four
// light papers and white ink on the four dark ones.
bool LowerScreenReadable(uint8_t attribute) {
    for (int colour = 0; colour < 8; ++colour)
        if (attribute == ((colour << 3) ^ (colour < 4 ? 7 : 0))) return true;
    return false;
}

std::vector<std::string> BrokenRules(const Machine& machine, uint16_t calculatorHl) {
    std::vector<std::string> broken;
    if (machine.Register(regIY) != kSystemVariables)
        broken.push_back("IY is " + std::to_string(machine.Register(regIY)) + ", not 23610");
    if (machine.Register(regHL_) != calculatorHl)
        broken.push_back("H'L' is " + std::to_string(machine.Register(regHL_)) + ", not " +
                         std::to_string(calculatorHl));
    if (!machine.Register(regIFF1)) broken.push_back("interrupts are disabled");
    if (!LowerScreenReadable(machine.Ram()[kBorderAttribute]))
        broken.push_back("BORDCR (23624) is " + std::to_string(machine.Ram()[kBorderAttribute]) +
                         ", which no BORDER 0..7 leaves");
    return broken;
}

}  // namespace

RunResult RunProgram(const MachineState& booted, const std::string& code, const RunOptions& options) {
    if (code.size() > booted.memory.size() - kProgramStart)
        throw std::runtime_error("the program is too long for memory from 23900 on");
    Machine machine(booted);
    std::copy(code.begin(), code.end(), machine.Ram().begin() + kProgramStart);
    CallProgram(machine);
    return RunCalledProgram(machine, options);
}

RunResult RunCalledProgram(Machine& machine, const RunOptions& options) {
    const uint64_t start = machine.TStates();
    const uint16_t stackAtCall = machine.Register(regSP);
    const uint16_t returnAddress = ReadWord(machine.Ram(), stackAtCall);
    const uint16_t calculatorHl = machine.Register(regHL_);
    RunResult result;
    const Machine::StopCondition returned = [&, returnAddress, stackAtCall](const Machine& m) {
        const uint16_t pc = m.Register(regPC);
        if (options.checkedStop && pc == *options.checkedStop) result.checkedStopLine = m.Register(regHL);
        return pc == returnAddress && m.Register(regSP) == uint16_t(stackAtCall + 2);
    };
    machine.TakeKeyboardPoll();  // what read the keyboard before the call asked for no key
    machine.WatchKeyWaits(options.keyWaits);
    KeyTypist typist(options.keys);
    result.stackAtCall = stackAtCall;
    while (!result.returned && machine.TStates() - start < options.frameLimit * kFrameTStates) {
        result.returned = machine.RunFrame(returned);
        if (!result.returned) typist.EndOfFrame(machine);
    }
    if (result.returned) result.brokenRules = BrokenRules(machine, calculatorHl);
    result.tStates = machine.TStates() - start;
    result.border = machine.Border();
    result.keysLeft = typist.KeysLeft();
    result.memory = machine.Ram();
    result.pc = machine.Register(regPC);
    result.sp = machine.Register(regSP);
    return result;
}

}  // namespace zxrun
