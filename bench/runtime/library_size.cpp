#include "bench/runtime/library_size.h"

#include "compiler/compilation.h"
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/temp_folder.h"
#include "tests/support/both_assemblers.h"

#include <stdexcept>

namespace bench {

namespace {

// Puts a label line right after the line that holds `marker`.
void LabelAfter(std::string& text, const std::string& marker, const std::string& label) {
    size_t at = text.find(marker);
    if (at == std::string::npos) throw std::runtime_error("no line \"" + marker + "\" in the output");
    at = text.find('\n', at) + 1;
    text.insert(at, label + "\n");
}

// The current folder changed for one compilation, and back.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace

int LinkedLibraryBytes(const std::filesystem::path& program, const std::string& libraryPath) {
    tape::TempFolder folder;
    const std::filesystem::path absoluteLibrary = std::filesystem::absolute(libraryPath);
    const std::filesystem::path copy = folder.Path() / program.filename();
    std::filesystem::copy_file(program, copy);
    {
        InFolder in(folder.Path());
        velmar::CompileFile({copy.filename().string(), absoluteLibrary.string()});
    }
    const std::filesystem::path output = copy.string() + ".asm";
    std::string text = tape::ReadFileBytes(output);
    LabelAfter(text, "; ***** Library Code *****", "bench_library_start");
    // The end line comes after the library's last line, so the label goes before it.
    size_t end = text.find("; ***** Library Ends *****");
    if (end == std::string::npos) throw std::runtime_error("no library end line in the output");
    text.insert(end, "bench_library_end\n");
    tape::WriteFileBytes(output, text);
    tape::Symbols symbols = velmar_test::AssembleWithBoth(output).symbols;
    return *tape::FindSymbol(symbols, "bench_library_end") -
           *tape::FindSymbol(symbols, "bench_library_start");
}

}  // namespace bench
