// Marks which sections of the run-time library "libasm.lib" a program needs and copies
// exactly those sections behind the program's code.
#pragma once

#include <string>

#include "compiler/codegen/code_generator.h"

namespace velmar {

// Opens "libasm.lib" of the current folder, else the fallback (when not empty). The
// compilation opens it before it creates a file, so that no file it writes can be it.
bool OpenLibrary(ByteReader& library, const std::string& fallbackPath);

void ResetLibrarySections(LibrarySectionTable& sections);
void MarkLibrarySection(CodeGenerator& code, LibrarySection section);
// Tells the output that the library begins, then writes the library block.
void CopyLibrary(CodeGenerator& code);

}  // namespace velmar
