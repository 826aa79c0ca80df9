#include "tools/zxrun/tape_run.h"

#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/rom_text.h"
#include "tools/zxrun/tape_signal.h"

#include <stdexcept>

namespace zxrun {

namespace {

constexpr uint16_t kELine = 23641;  // the address of the line being edited
constexpr char kLoadToken = '\xEF';
constexpr int kFramesForAKey = kFramesPerSecond;
// Time for BASIC to show its report once the program returned or the tape ended.
constexpr int kFramesForReport = 5 * kFramesPerSecond;

uint8_t FirstByteEdited(const Machine& machine) {
    return machine.Ram()[ReadWord(machine.Ram(), kELine)];
}

// Types LOAD "" as the ROM's editor wants it. In the keyword mode of 48K BASIC the J key
// alone gives LOAD; an editor that took it as a letter gets it rubbed out and the word spelt.
void TypeLoad(Machine& machine, KeyTypist& typist) {
    const Machine::StopCondition never = [](const Machine&) { return false; };
    typist.Add(ParseKeys("J"));
    for (int frame = 0; FirstByteEdited(machine) == '\r'; ++frame) {
        if (frame == kFramesForAKey) throw std::runtime_error("BASIC's editor took no key");
        machine.RunFrame(never);
        typist.EndOfFrame(machine);
    }
    const bool keyword = FirstByteEdited(machine) == static_cast<uint8_t>(kLoadToken);
    typist.Add(ParseKeys(keyword ? "\"\"<ENTER>" : "<DELETE>LOAD \"\"<ENTER>"));
    while (typist.KeysLeft() > 0) {
        machine.RunFrame(never);
        typist.EndOfFrame(machine);
    }
}

// Types LOAD "" and plays the tape from the ENTER on; true once the code at 23900 is called
// before the silence after the last block has ended.
bool LoadFromTape(Machine& machine, TapeSignal& tape) {
    const Machine::StopCondition called = [](const Machine& m) {
        return m.Register(regPC) == kProgramStart;
    };
    KeyTypist typist({});
    TypeLoad(machine, typist);
    const uint64_t start = machine.TStates();
    machine.ConnectEar([&tape, start](uint64_t tState) {
        return tState >= start && tape.Level(tState - start);
    });
    const uint64_t end = start + tape.Length();
    while (machine.TStates() < end) {
        if (machine.RunFrame(called)) return true;
        typist.EndOfFrame(machine);
    }
    return false;
}

}  // namespace

TapeRunResult LoadAndRunTape(const MachineState& booted, const std::string& image,
                             const RunOptions& options) {
    TapeSignal tape(image);
    Machine machine(booted);
    TapeRunResult result;
    result.called = LoadFromTape(machine, tape);
    result.loadTStates = machine.TStates();
    if (result.called) {
        result.run = RunCalledProgram(machine, options);
    } else {
        result.run.border = machine.Border();
        result.run.memory = machine.Ram();
    }
    if (!result.called || result.run.returned) {
        RunUntilEditorWaits(machine, kFramesForReport);
        result.basicReport = LowerScreenText(machine.Ram());
    }
    return result;
}

}  // namespace zxrun
