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

void ResetLibrarySections(LibrarySectionTable& sections);
void MarkLibrarySection(CompilerState& state, uint8_t row);
void CopyLibrary(CompilerState& state);

}  // namespace velmar
