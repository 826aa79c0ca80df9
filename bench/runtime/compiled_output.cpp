/*
 * Compiles a source for the benchmarks by writing it into a fresh temporary folder and compiling
 * it there, so that the compiler's relative output file lands beside it. The text of that output
 * is returned. LabelAfter then lets callers mark places in the text for an assembler to resolve as
 * symbols.
 */
#include "bench/runtime/compiled_output.h"

#include "compiler/compilation.h"
#include "tape/file_io.h"
#include "tape/temp_folder.h"

#include <stdexcept>

namespace bench {

namespace {

// The current folder changed for one compilation, and back.
class InFolder {
public:
    // The previous folder is saved before the change, so the destructor can go back to it.
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // Runs even when CompileFile throws, so a failed compilation still leaves the caller in its
    // own folder.
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace

// The library path is made absolute before InFolder changes the current folder, because a relative
// one would stop resolving after the change. InFolder is destroyed before folder, so the old
// folder is current again before the temporary one is destroyed.
std::string CompiledSourceOutput(const std::string& source, const std::string& libraryPath,
                                 bool checks) {
    tape::TempFolder folder;
    const std::filesystem::path absoluteLibrary = std::filesystem::absolute(libraryPath);
    InFolder in(folder.Path());
    tape::WriteFileBytes("bench.prg", source);
    velmar::CompileRequest request{"bench.prg", absoluteLibrary.string()};
    request.checks = checks;
    velmar::CompileFile(request);
    return tape::ReadFileBytes("bench.prg.asm");
}

std::string CompiledOutput(const std::filesystem::path& program, const std::string& libraryPath,
                           bool checks) {
    return CompiledSourceOutput(tape::ReadFileBytes(program), libraryPath, checks);
}

void LabelAfter(std::string& text, const std::string& marker, const std::string& label) {
    size_t at = text.find(marker);
    if (at == std::string::npos) throw std::runtime_error("no line \"" + marker + "\" in the output");
    at = text.find('\n', at) + 1;
    text.insert(at, label + "\n");
}

}  // namespace bench
