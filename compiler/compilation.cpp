#include "compiler/compilation.h"

#include <sys/stat.h>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/parser.h"
#include "compiler/tables/compiler_state.h"

namespace velmar {

namespace {

const char kListingFileName[] = "error.prg";

// Creating the listing would truncate the source before it is read.
bool SourceIsListing(const std::string& sourceFileName) {
    struct stat source, listing;
    return stat(sourceFileName.c_str(), &source) == 0 && stat(kListingFileName, &listing) == 0 &&
           source.st_dev == listing.st_dev && source.st_ino == listing.st_ino;
}

void OpenFiles(CompilationFiles& files, const std::string& sourceFileName,
               const std::string& outputFileName) {
    if (!files.SourceFile.Open(sourceFileName))
        throw OpenFailure(1, "Error opening input file " + sourceFileName);
    if (!files.OutputFile.Create(outputFileName))
        throw OpenFailure(2, "Error opening output file, " + outputFileName);
    if (SourceIsListing(sourceFileName) || !files.ListingFile.Create(kListingFileName))
        throw OpenFailure(1, std::string("Error opening input file ") + kListingFileName);
}

}  // namespace

CompileError::CompileError(int64_t line, const std::string& message)
    : std::runtime_error("(" + std::to_string(line) + ") Error: " + message + "."),
      line_(line), message_(message) {}

std::string CompileError::BoxText() const { return "\a" + std::string(what()); }

OpenFailure::OpenFailure(int exitCode, const std::string& line)
    : std::runtime_error(line), exitCode_(exitCode) {}

FileFailure::FileFailure(const std::string& fileName, const std::string& description)
    : std::runtime_error(fileName + ": " + description),
      fileName_(fileName), description_(description) {}

std::string SuccessMessage(const std::string& sourceFileName) {
    return "File compiled successfully in " + sourceFileName + ".asm !";
}

CompileResult CompileFile(const CompileRequest& request) {
    CompileResult result{request.sourceFileName + ".asm"};
    CompilationFiles files;
    files.FallbackLibraryPath = request.fallbackLibraryPath;
    OpenFiles(files, request.sourceFileName, result.outputFileName);
    ResetLibrarySections(files.LibrarySections);

    CompilerState state(files);
    EmitLine(state, "org   23900");
    EmitLine(state, "jp    MAIN");
    InitCompiler(state);
    CompileProgram(state);

    files.OutputFile.Close();
    files.ListingFile.Close();
    result.libraryCopied = files.LibraryCopied;
    return result;
}

}  // namespace velmar
