/*
 * Runs one compilation in a fresh temporary folder and gathers the files it leaves into a
 * Compilation. CompileSource is CompileSourceWithLibrary with the fixture library.
 * CompileSourceWithLibrary writes the source and any library, calls the compiler, turns a
 * CompileError into an error line and message, and then reads back output, listing and source.
 * ProgramSource and ErrorMarker build the texts that tests compare against.
 */
#include "tests/support/compiled_program.h"

#include <filesystem>

#include "compiler/compilation.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"
#include "tests/support/temp_folder.h"

namespace velmar_test {

Compilation CompileSource(const std::string& source, bool checks) {
    return CompileSourceWithLibrary(source, FixtureLibrary(), checks);
}

Compilation CompileSourceWithLibrary(const std::string& source,
                                     const std::optional<std::string>& library, bool checks) {
    TempFolder folder;
    WriteBytes("prog.prg", source);
    // With no library given, no libasm.lib is written at all, so the compiler finds none.
    if (library) WriteBytes("libasm.lib", *library);
    Compilation result;
    try {
        velmar::CompileRequest request{"prog.prg", ""};
        request.checks = checks;
        velmar::CompileFile(request);
        result.compiled = true;
    } catch (const velmar::CompileError& error) {
        result.errorLine = error.Line();
        result.errorMessage = error.Message();
    }
    // A compile error can leave no output file, so its existence is recorded before any read.
    result.outputLeft = std::filesystem::exists("prog.prg.asm");
    if (result.outputLeft) result.output = ReadBytes("prog.prg.asm");
    // The listing is read whatever the outcome; ReadBytes throws if no error.prg was written.
    result.listing = ReadBytes("error.prg");
    result.source = ReadBytes("prog.prg");
    return result;
}

std::string ProgramSource(const std::string& declarations, const std::string& statements) {
    // For example, declarations "x: INTEGER;" and statements "x := 1" give "VAR x: INTEGER;" CR LF
    // "BEGIN" CR LF "x := 1" CR LF "END." CR LF.
    std::string source = declarations.empty() ? "" : "VAR " + declarations + "\r\n";
    return source + "BEGIN\r\n" + statements + "\r\nEND.\r\n";
}

std::string ErrorMarker(int64_t line, const std::string& message) {
    return "      << \a(" + std::to_string(line) + ") Error: " + message + ". >>";
}

}  // namespace velmar_test
