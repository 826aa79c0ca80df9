/*
 * Builds C programs with SDCC by running the compiler, the assembler and the linker as processes
 * inside a temporary folder. It then reads back the linker's Intel HEX image, its map's symbols
 * and the code area size from kernel.rel. The outputs are named relative to the current folder,
 * and Linked opens them by those same bare names. Any step that exits nonzero throws with the
 * tool's output.
 */
#include "bench/versus_c/sdcc_build.h"

#include "tape/file_io.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"

#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr int kCodeStart = 23900;
// A three-byte jump at 23900 ends at 23903, where the kernel's code is linked.
const char* const kCodeAfterCrt0 = "23903";  // crt0 is one jump
const char* const kDataStart = "49152";

void Run(const std::string& program, const std::vector<std::string>& arguments) {
    velmar_test::ProcessResult result = velmar_test::RunProcess(program, arguments);
    if (result.exitCode != 0)
        throw std::runtime_error(program + " failed (Debian package sdcc):\n" + result.out + result.err);
}

// The bytes of an Intel HEX file from `codeStart` up to its last byte.
std::string HexImage(const std::string& hex, int codeStart) {
    std::string image;
    std::istringstream lines(hex);
    for (std::string line; std::getline(lines, line);) {
        // A record needs at least a colon, count, address, type and checksum, which is 11
        // characters; shorter lines or lines without a colon are skipped.
        if (line.size() < 11 || line[0] != ':') continue;
        // Reads the at-th hex byte after the colon; for example, in ":03000000..." byte(0) is 3.
        const auto byte = [&](size_t at) { return std::stoi(line.substr(1 + 2 * at, 2), nullptr, 16); };
        const int count = byte(0), address = byte(1) << 8 | byte(2), type = byte(3);
        // Only data records (type 0) carry bytes; the end-of-file record and any others are
        // skipped.
        if (type != 0) continue;
        if (address < codeStart) throw std::runtime_error("SDCC placed code below " + std::to_string(codeStart));
        const size_t offset = address - codeStart;
        // Records may arrive in any order and gaps are zero-filled; a record of 16 bytes at 23903
        // with codeStart 23900 gives offset 3 and grows the image to 19 bytes. A file with no data
        // records yields an empty string.
        if (image.size() < offset + count) image.resize(offset + count, '\0');
        for (int i = 0; i < count; ++i) image[offset + i] = static_cast<char>(byte(4 + i));
    }
    return image;
}

// "     0000C000  _S     kernel" lines of the linker's map.
tape::Symbols MapSymbols(const std::string& map) {
    static const std::regex line(R"(^\s+([0-9A-F]{8})\s+(_\w+)\b)");
    tape::Symbols symbols;
    std::istringstream lines(map);
    std::smatch match;
    for (std::string text; std::getline(lines, text);)
        if (std::regex_search(text, match, line))
            symbols[match[2]] = static_cast<uint16_t>(std::stoul(match[1], nullptr, 16));
    return symbols;
}

// The size of the module's code area, in the object file's "A _CODE size N" line (hex).
int CodeAreaSize(const std::string& object) {
    static const std::regex area(R"(A _CODE size ([0-9A-F]+))");
    std::smatch match;
    if (!std::regex_search(object, match, area)) throw std::runtime_error("no code area in the object");
    // The size is hex; for example, "A _CODE size 1A4" gives 420.
    return std::stoi(match[1], nullptr, 16);
}

// The program that the linker left in the current folder, linked at `codeStart`.
CProgram Linked(int codeStart) {
    CProgram program;
    program.code = HexImage(tape::ReadFileBytes("kernel.ihx"), codeStart);
    program.symbols = MapSymbols(tape::ReadFileBytes("kernel.map"));
    // Only the kernel module's code area is counted, so crt0 and the library routines the linker
    // adds are left out.
    program.kernelBytes = CodeAreaSize(tape::ReadFileBytes("kernel.rel"));
    return program;
}

}  // namespace

CProgram BuildWithSdcc(const std::filesystem::path& cFile, const std::filesystem::path& crt0,
                       SdccEffort effort) {
    // Both inputs are made absolute against the current folder before the temporary folder is
    // created.
    const std::string source = std::filesystem::absolute(cFile).string();
    const std::string start = std::filesystem::absolute(crt0).string();
    velmar_test::TempFolder folder;
    std::vector<std::string> compile = {"-mz80", "--opt-code-speed", "--reserve-regs-iy"};
    if (effort == SdccEffort::kStrongest) compile.insert(compile.end(), {"--max-allocs-per-node", "200000"});
    compile.insert(compile.end(), {"-c", source, "-o", "kernel.rel"});
    Run("/usr/bin/sdcc", compile);
    Run("/usr/bin/sdasz80", {"-o", "crt0.rel", start});
    // --no-std-crt0 leaves SDCC's start-up out, so crt0.rel is the only one, and the linker adds
    // just the library routines the kernel calls.
    Run("/usr/bin/sdcc", {"-mz80", "--no-std-crt0", "--code-loc", kCodeAfterCrt0, "--data-loc", kDataStart,
                 "-o", "kernel.ihx", "crt0.rel", "kernel.rel"});
    // The image starts at 23900, so it begins with crt0's jump.
    return Linked(kCodeStart);
}

CProgram BuildSdccRoutines(const std::filesystem::path& cFile, int codeLocation) {
    const std::string source = std::filesystem::absolute(cFile).string();
    velmar_test::TempFolder folder;
    Run("/usr/bin/sdcc", {"-mz80", "--opt-code-speed", "--reserve-regs-iy", "-c", source, "-o", "kernel.rel"});
    // No crt0 is linked here, so the image starts at codeLocation.
    Run("/usr/bin/sdcc", {"-mz80", "--no-std-crt0", "--code-loc", std::to_string(codeLocation), "--data-loc",
                          kDataStart, "-o", "kernel.ihx", "kernel.rel"});
    return Linked(codeLocation);
}

}  // namespace bench
