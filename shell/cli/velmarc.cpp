// velmarc: the command-line front end. Compiles one .prg file as the window's button does.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "compiler/compilation.h"
#include "shell/executable_dir.h"
#include "shell/exit_codes.h"
#include "tape/assembler.h"
#include "tape/tape_file.h"

namespace {

const char kUsageLine[] = "usage: velmarc [-h | --help | --version] [--tap] FILE.prg\n";

void PrintHelp() {
    std::printf("%s", kUsageLine);
    std::printf(
        "\nCompiles FILE.prg into Z80 assembler FILE.prg.asm (loaded at 23900), linking the\n"
        "sections of the run-time library libasm.lib that the program uses. The listing is\n"
        "written to error.prg in the current folder.\n"
        "\nlibasm.lib is read from the current folder, else from beside velmarc.\n"
        "\n--tap also assembles FILE.prg.asm with pasmo and writes the tape FILE.tap: a BASIC\n"
        "loader that runs on its own after LOAD \"\", and the code for 23900.\n"
        "\nexit codes:\n"
        "  0  compiled\n"
        "  1  the source or error.prg cannot be opened\n"
        "  2  the output file cannot be created\n"
        "  3  compile error (FILE.prg:LINE: error: MESSAGE on standard error)\n"
        "  4  another read or write failure\n"
        "  5  --tap: the assembler failed or is missing (its message on standard error)\n"
        " 64  wrong invocation\n");
}

int WriteTape(const std::string& source, const std::string& asmFile) {
    const std::string tapFile = tape::TapeFileName(source);
    try {
        tape::WriteTape(asmFile, tapFile, tape::TapeName(source));
        std::printf("Tape written in %s\n", tapFile.c_str());
        return velmar::kExitSuccess;
    } catch (const tape::AssemblyError& error) {
        std::fprintf(stderr, "velmarc: %s could not be assembled:\n%s\n", asmFile.c_str(), error.what());
        return velmar::kExitAssemblerFailure;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "velmarc: %s\n", error.what());
        return velmar::kExitFileFailure;
    }
}

int Compile(const std::string& source, bool withTape) {
    try {
        velmar::CompileResult result =
            velmar::CompileFile({source, velmar::InstalledLibraryPath()});
        if (!result.libraryCopied)
            std::fprintf(stderr, "velmarc: warning: libasm.lib not found; no library code copied\n");
        std::printf("%s\n", velmar::SuccessMessage(source).c_str());
        return withTape ? WriteTape(source, result.outputFileName) : velmar::kExitSuccess;
    } catch (const velmar::CompileError& error) {
        std::fprintf(stderr, "%s:%lld: error: %s\n", source.c_str(),
                     static_cast<long long>(error.Line()), error.Message().c_str());
        return velmar::kExitCompileError;
    } catch (const velmar::OpenFailure& failure) {
        std::printf("%s\n", failure.what());
        return failure.ExitCode();
    } catch (const velmar::FileFailure& failure) {
        std::fprintf(stderr, "velmarc: %s\n", failure.what());
        return velmar::kExitFileFailure;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
        PrintHelp();
        return velmar::kExitSuccess;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("velmarc %s\n", VELMAR_VERSION);
        return velmar::kExitSuccess;
    }
    const bool withTape = argc == 3 && !std::strcmp(argv[1], "--tap");
    const char* source = argv[withTape ? 2 : 1];
    if (argc != (withTape ? 3 : 2) || source[0] == '\0' || (source[0] == '-' && source[1] != '\0')) {
        std::fputs(kUsageLine, stderr);
        return velmar::kExitUsage;
    }
    const int exitCode = Compile(source, withTape);
    // A tape left by an earlier run holds another program (a directory of that name stays).
    if (withTape && exitCode != velmar::kExitSuccess) unlink(tape::TapeFileName(source).c_str());
    return exitCode;
}
