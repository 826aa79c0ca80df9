// Where the running program's executable lies: the installed run-time library sits beside it.
#pragma once

#include <string>

namespace velmar {

// The folder of the running executable, without a trailing slash; empty when unknown.
std::string ExecutableDir();

// The installed "libasm.lib" beside the executable.
std::string InstalledLibraryPath();

}  // namespace velmar
