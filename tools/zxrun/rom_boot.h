// Starting the Spectrum: its ROM runs from address 0 until the BASIC editor waits for a key.
#pragma once

#include "tools/zxrun/machine.h"

#include <string>

namespace zxrun {

constexpr const char* kDefaultRomPath = "/usr/share/spectrum-roms/opense.rom";

// The machine after boot with its display cleared, ready for a program to be called.
// Throws std::runtime_error when the ROM cannot be read or never reaches its editor.
MachineState BootRom(const std::string& romPath);

}  // namespace zxrun
