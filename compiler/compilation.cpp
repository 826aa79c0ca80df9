#include "compiler/compilation.h"

#include <cstddef>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/large_stack.h"
#include "compiler/optimiser/code_optimiser.h"
#include "compiler/parser/compiler_state.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/parser.h"

namespace velmar {

namespace {

const char kListingFileName[] = "error.prg";

// The stack of the compiling thread. The deepest level of nesting takes under 600 bytes
// in an optimised build and about 2.1 KB under AddressSanitizer (nested indexes, the
// hungriest construct); 8 KB a level leaves room for unoptimised builds.
constexpr std::size_t kCompilerStackBytes = NestingGuard::kMaxNesting * std::size_t{8192};

// Every file read is open before a file is created, and no created file may be one of them
// (nor may the listing be the output).
void OpenFiles(CompilationFiles& files, const CompileRequest& request,
               const std::string& outputFileName) {
    if (!files.SourceFile.Open(request.sourceFileName))
        throw OpenFailure(1, "Error opening input file " + request.sourceFileName);
    std::vector<FileIdentity> taken = {files.SourceFile.Identity()};
    if (OpenLibrary(files.LibraryFile, request.fallbackLibraryPath))
        taken.push_back(files.LibraryFile.Identity());
    if (!files.OutputFile.Create(outputFileName, taken))
        throw OpenFailure(2, "Error opening output file, " + outputFileName);
    taken.push_back(files.OutputFile.Identity());
    if (!files.ListingFile.Create(kListingFileName, taken))
        throw OpenFailure(1, std::string("Error opening input file ") + kListingFileName);
}

void Translate(CompilationFiles& files, const CompileRequest& request,
               const std::string& outputFileName) {
    OpenFiles(files, request, outputFileName);

    OutputWriter writer(files.OutputFile);
    CodeOptimiser optimiser(&writer);
    CompilerState state(files, request.optimise ? static_cast<OutputStage&>(optimiser) : writer);
    state.Optimise = request.optimise;
    state.Checks = request.checks;
    EmitLine(state, "org   23900");
    EmitLine(state, "jp    MAIN");
    InitCompiler(state);
    CompileProgram(state);
    state.Output.End();

    files.OutputFile.Close();
    files.ListingFile.Close();
}

CompileResult CompileOnThisStack(const CompileRequest& request) {
    CompileResult result{request.sourceFileName + ".asm"};
    CompilationFiles files;
    try {
        Translate(files, request, result.outputFileName);
    } catch (...) {
        // A failed compilation leaves no output: a partial program would fail to assemble,
        // and an earlier run's would pass for this source's. The listing stays.
        files.OutputFile.Remove();
        throw;
    }
    result.libraryCopied = files.LibraryFile.IsOpen();
    return result;
}

}  // namespace

std::string SuccessMessage(const std::string& sourceFileName) {
    return "File compiled successfully in " + sourceFileName + ".asm !";
}

CompileResult CompileFile(const CompileRequest& request) {
    CompileResult result;
    RunOnLargeStack(kCompilerStackBytes, [&] { result = CompileOnThisStack(request); });
    return result;
}

}  // namespace velmar
