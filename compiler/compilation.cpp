#include "compiler/compilation.h"

#include <cstddef>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/large_stack.h"
#include "compiler/optimiser/code_optimiser.h"
#include "compiler/parser/compiler_state.h"
#include "compiler/parser/error_notes.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/parser.h"

namespace velmar {

namespace {

// The stack of the compiling thread. The deepest level of nesting takes under 600 bytes
// in an optimised build and about 2.1 KB under AddressSanitizer (nested indexes, the
// hungriest construct); 8 KB a level leaves room for unoptimised builds.
constexpr std::size_t kCompilerStackBytes = NestingGuard::kMaxNesting * std::size_t{8192};

[[noreturn]] void RefuseInput(const std::string& fileName, const std::string& reason) {
    throw OpenFailure(1, "Error opening input file " + fileName, fileName, reason);
}

// Every file read is open before a file is created, and no created file may be one of them
// (nor may the listing be the output).
void OpenFiles(CompilationFiles& files, const CompileRequest& request,
               const std::string& outputFileName) {
    if (!files.SourceFile.Open(request.sourceFileName))
        RefuseInput(request.sourceFileName, files.SourceFile.FailureReason());
    std::vector<FileIdentity> taken = {files.SourceFile.Identity()};
    if (!request.libraryPath.empty() && !files.LibraryFile.Open(request.libraryPath))
        RefuseInput(request.libraryPath, files.LibraryFile.FailureReason());
    if (files.LibraryFile.IsOpen() || OpenLibrary(files.LibraryFile, request.fallbackLibraryPath))
        taken.push_back(files.LibraryFile.Identity());
    if (!files.OutputFile.Create(outputFileName, taken))
        throw OpenFailure(2, "Error opening output file, " + outputFileName, outputFileName,
                          files.OutputFile.FailureReason());
    taken.push_back(files.OutputFile.Identity());
    if (!files.ListingFile.CreateReplacing(request.listingFileName, taken))
        RefuseInput(request.listingFileName, files.ListingFile.FailureReason());
}

void Translate(CompilationFiles& files, const CompileRequest& request,
               const std::string& outputFileName) {
    OpenFiles(files, request, outputFileName);

    OutputWriter writer(files.OutputFile, request.sourceLabels);
    CodeOptimiser optimiser(&writer);
    CompilerState state(files, request.optimise ? static_cast<OutputStage&>(optimiser) : writer);
    state.Optimise = request.optimise;
    state.Checks = request.checks;
    state.SourceLines = request.sourceLabels;
    EmitLine(state, "org   23900");
    EmitLine(state, "jp    MAIN");
    try {
        InitCompiler(state);
        CompileProgram(state);
    } catch (CompileError& error) {
        AddErrorNotes(state, error);
        throw;
    }
    state.Output.End();

    files.OutputFile.Close();
    files.ListingFile.Close();
}

CompileResult CompileOnThisStack(const CompileRequest& request) {
    CompileResult result{OutputFileName(request)};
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

std::string OutputFileName(const CompileRequest& request) {
    return request.outputFileName.empty() ? request.sourceFileName + ".asm" : request.outputFileName;
}

std::string SuccessMessage(const std::string& outputFileName) {
    return "File compiled successfully in " + outputFileName + " !";
}

CompileResult CompileFile(const CompileRequest& request) {
    CompileResult result;
    RunOnLargeStack(kCompilerStackBytes, [&] { result = CompileOnThisStack(request); });
    return result;
}

}  // namespace velmar
