// Where the running program's executable lies: the installed run-time library sits beside it.
#pragma once

#include <string>

namespace velmar {

// The folder of the running executable, without a trailing slash; empty when unknown.
std::string ExecutableDir();

// The installed "libasm.lib": beside the executable (as in a build's bin/), else in
// share/velmar/ beside its bin/ (as cmake --install and the Debian package put it).
std::string InstalledLibraryPath();

}  // namespace velmar
