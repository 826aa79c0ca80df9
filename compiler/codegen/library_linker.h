// Marks which sections of the run-time library "libasm.lib" a program needs and copies
// exactly those sections behind the program's code.
#pragma once

#include <cstdint>

#include "compiler/tables/compiler_state.h"

namespace velmar {

enum LibrarySectionRow : uint8_t {
    libPutStringTemp = 15,
    libPutAddrArrayString = 17,
};

// Opens "libasm.lib" of the current folder, else the fallback (when not empty). The
// compilation opens it before it creates a file, so that no file it writes can be it.
bool OpenLibrary(ByteReader& library, const std::string& fallbackPath);

void ResetLibrarySections(LibrarySectionTable& sections);
void MarkLibrarySection(CompilerState& state, uint8_t row);
void CopyLibrary(CompilerState& state);

}  // namespace velmar
