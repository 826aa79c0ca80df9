/*
 * Assembles a file with pasmo and, when a regular file exists at the given sjasmplus path, with
 * sjasmplus as well. pasmo's result is returned only once both give identical code bytes. Found
 * decides whether sjasmplus takes part, so a missing build quietly falls back to pasmo alone.
 * FirstDifference turns a mismatch into a message with both sizes and the first differing offset.
 */
#include "tests/support/both_assemblers.h"

#include <system_error>

namespace velmar_test {

namespace {

bool Found(const std::filesystem::path& sjasmplus) {
    // The error_code overload keeps a path that cannot be examined from throwing: such a path
    // simply counts as not found.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(sjasmplus, unreadable);
}

std::string FirstDifference(const std::string& pasmo, const std::string& sjasmplus) {
    // Counts the common prefix, so when one code is a prefix of the other the reported offset is
    // the shorter length: 10 and 12 bytes that agree throughout give byte 10.
    size_t at = 0;
    while (at < pasmo.size() && at < sjasmplus.size() && pasmo[at] == sjasmplus[at]) ++at;
    return "pasmo gives " + std::to_string(pasmo.size()) + " bytes, sjasmplus " +
           std::to_string(sjasmplus.size()) + "; they differ first at byte " + std::to_string(at) +
           " from the org";
}

}  // namespace

std::filesystem::path SjasmplusPath() { return SJASMPLUS_PATH; }

std::string AssemblersNote(const std::filesystem::path& sjasmplus) {
    if (Found(sjasmplus)) return "assembled with pasmo and with " + sjasmplus.string();
    return "no sjasmplus at " + sjasmplus.string() + ": assembled with pasmo alone";
}

tape::Assembly AssembleWithBoth(const std::filesystem::path& asmFile,
                                const std::filesystem::path& sjasmplus) {
    tape::Assembly pasmo = tape::Assemble(asmFile);
    if (!Found(sjasmplus)) return pasmo;
    tape::Assembly other;
    try {
        other = tape::AssembleWithSjasmplus(asmFile, sjasmplus);
    } catch (const tape::AssemblyError& error) {
        // The error is rethrown with a prefix so that a failing test tells which assembler
        // refused.
        throw tape::AssemblyError("sjasmplus refuses what pasmo takes:\n" + std::string(error.what()));
    }
    if (other.code != pasmo.code) throw tape::AssemblyError(FirstDifference(pasmo.code, other.code));
    return pasmo;
}

}  // namespace velmar_test
