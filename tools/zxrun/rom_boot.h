// Starting the Spectrum: its ROM runs from address 0 until the BASIC editor waits for a key.
#pragma once

#include "tools/zxrun/machine.h"

#include <string>

namespace zxrun {

constexpr const char* kDefaultRomPath = "/usr/share/spectrum-roms/opense.rom";

// Runs whole frames until BASIC's editor waits for a key (or anything else keeps reading the
// keyboard port with IY on the system variables); false when the frame limit came first.
bool RunUntilEditorWaits(Machine& machine, int frameLimit);

// The machine after boot with its display cleared, ready for a program to be called.
// Throws std::runtime_error when the ROM cannot be read or never reaches its editor.
MachineState BootRom(const std::string& romPath);

}  // namespace zxrun
