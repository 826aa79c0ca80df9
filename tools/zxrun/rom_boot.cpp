#include "tools/zxrun/rom_boot.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zxrun {

namespace {

constexpr int kRomSize = 16384;
constexpr int kMaxBootFrames = 500;
// The editor waits for a key once it has polled the keyboard for this many frames in a row.
constexpr int kIdleFramesInEditor = 3;
constexpr uint16_t kAttrP = 23693;

MachineState LoadRom(const std::string& romPath) {
    std::ifstream rom(romPath, std::ios::binary);
    MachineState state;
    rom.read(reinterpret_cast<char*>(state.memory.data()), kRomSize + 1);
    if (rom.gcount() != kRomSize)
        throw std::runtime_error("cannot read a 16384-byte ROM image from " + romPath);
    return state;
}

// Leaves the screen as BASIC's CLS does: no pixels, every cell in the permanent colours.
void ClearDisplay(Memory& memory) {
    std::fill(memory.begin() + kScreenStart, memory.begin() + kAttributesStart, 0);
    std::fill(memory.begin() + kAttributesStart, memory.begin() + kAttributesStart + 768,
              memory[kAttrP]);
}

}  // namespace

bool RunUntilEditorWaits(Machine& machine, int frameLimit) {
    const Machine::StopCondition never = [](const Machine&) { return false; };
    int idleFrames = 0;
    for (int frame = 0; frame < frameLimit && idleFrames < kIdleFramesInEditor; ++frame) {
        machine.RunFrame(never);
        bool waiting = machine.TakeKeyboardPoll() && machine.Register(regIY) == kSystemVariables;
        idleFrames = waiting ? idleFrames + 1 : 0;
    }
    return idleFrames == kIdleFramesInEditor;
}

MachineState BootRom(const std::string& romPath) {
    Machine machine(LoadRom(romPath));
    if (!RunUntilEditorWaits(machine, kMaxBootFrames))
        throw std::runtime_error("the ROM " + romPath + " did not reach its editor");
    MachineState state = machine.State();
    ClearDisplay(state.memory);
    return state;
}

}  // namespace zxrun
