/*
 * Finds the executable's folder through /proc/self/exe and picks the run-time library there or in
 * ../share/velmar.
 */
#include "shell/executable_dir.h"

#include <limits.h>
#include <unistd.h>

namespace velmar {

std::string ExecutableDir() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    std::string exe(path, static_cast<size_t>(length));
    // With no slash, rfind gives npos and the whole name is kept.
    return exe.substr(0, exe.rfind('/'));
}

std::string InstalledLibraryPath() {
    const std::string dir = ExecutableDir();
    if (dir.empty()) return "";
    const std::string beside = dir + "/libasm.lib";
    return access(beside.c_str(), F_OK) == 0 ? beside : dir + "/../share/velmar/libasm.lib";
}

}  // namespace velmar
