/*
 * Measures the linked library of a compiled program. It labels the output's library start and end
 * lines, assembles that text, and subtracts the two labels' addresses.
 */
#include "bench/runtime/library_size.h"

#include "bench/runtime/compiled_output.h"
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/temp_folder.h"
#include "tests/support/both_assemblers.h"

#include <stdexcept>

namespace bench {

int LinkedLibraryBytes(const std::filesystem::path& program, const std::string& libraryPath) {
    std::string text = CompiledOutput(program, libraryPath);
    LabelAfter(text, "; ***** Library Code *****", "bench_library_start");
    // The end line comes after the library's last line, so the label goes before it.
    size_t end = text.find("; ***** Library Ends *****");
    if (end == std::string::npos) throw std::runtime_error("no library end line in the output");
    text.insert(end, "bench_library_end\n");
    tape::TempFolder folder;
    const std::filesystem::path output = folder.Path() / "bench.asm";
    tape::WriteFileBytes(output, text);
    // A label line alone emits no bytes, so the difference covers only the library's code.
    // AssembleWithBoth assembles the same text with both assemblers.
    tape::Symbols symbols = velmar_test::AssembleWithBoth(output).symbols;
    return *tape::FindSymbol(symbols, "bench_library_end") -
           *tape::FindSymbol(symbols, "bench_library_start");
}

}  // namespace bench
