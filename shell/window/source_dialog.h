// The file-open dialog of the compile command.
#pragma once

#include <optional>
#include <string>

namespace velmar {

// Asks for a .prg source, starting in the current folder. Returns the chosen
// full name (a typed name of a missing file too), or nothing when cancelled.
std::optional<std::string> ChooseSourceFile();

}  // namespace velmar
