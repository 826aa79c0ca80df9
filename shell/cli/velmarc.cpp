// velmarc: the command-line front end. Compiles one .prg file as the window's button does.
#include <unistd.h>

#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "compiler/compilation.h"
#include "shell/console_lines.h"
#include "shell/executable_dir.h"
#include "shell/exit_codes.h"
#include "tape/assembler.h"
#include "tape/tape_file.h"

namespace {

const char kProgram[] = "velmarc";
const char kUsageLine[] =
    "usage: velmarc [-h | --help | --version] [-O] [-C | --checks] [--tap] [--] FILE.prg";

const char kHelp[] =
    "\nCompiles FILE.prg into Z80 assembler FILE.prg.asm (loaded at 23900), linking the\n"
    "sections of the run-time library libasm.lib that the program uses. The listing is\n"
    "written to error.prg in the current folder.\n"
    "\nlibasm.lib is read from the current folder, else from beside velmarc.\n"
    "\n-O (--optimise) writes faster code for the same program: fewer loads, stores and\n"
    "stack moves, cheaper loops and multiplications. The program does what it does\n"
    "without -O, only faster.\n"
    "\n--tap also assembles FILE.prg.asm with pasmo and writes the tape FILE.tap: a BASIC\n"
    "loader that runs on its own after LOAD \"\", and the code for 23900 (with -O, the\n"
    "optimised code).\n"
    "\n-C, --checks builds a program for testing: at run time it checks every array index\n"
    "against its bound and, at every procedure call, that the stack keeps 128 bytes clear of\n"
    "the variables. A failed check prints \"Index out of range in line N\" or \"Stack\n"
    "overflow in line N\" in the window, turns the border red and returns to BASIC, before\n"
    "anything is overwritten. Each checked index costs 49 T-states, each call 31, and the\n"
    "code grows by up to 15% (by the printing routines in a program that prints nothing).\n"
    "-- ends the options, for a FILE.prg that begins with a dash.\n"
    "\nexit codes:\n"
    "  0  compiled\n"
    "  1  the source or error.prg cannot be opened\n"
    "  2  the output file cannot be created\n"
    "  3  compile error (FILE.prg:LINE: error: MESSAGE on standard error)\n"
    "  4  another read or write failure, or not enough memory\n"
    "  5  --tap: the assembler failed or is missing (its message on standard error)\n"
    "  6  --tap: the program does not fit in a 48K Spectrum's memory\n"
    " 64  wrong invocation";

int Say(std::FILE* stream, const std::string& line, int code) {
    return velmar::EndWithLine(stream, line, code, kProgram);
}

// The compilation's success is reported only with the tape's: a failed tape is the one outcome.
int WriteTape(const std::string& source, const std::string& asmFile) {
    const std::string tapFile = tape::TapeFileName(source);
    try {
        tape::WriteTape(asmFile, tapFile, tape::TapeName(source));
        return Say(stdout, velmar::SuccessMessage(source) + "\nTape written in " + tapFile,
                   velmar::kExitSuccess);
    } catch (const tape::AssemblyError& error) {
        return Say(stderr, "velmarc: " + asmFile + " could not be assembled:\n" + error.what(),
                   velmar::kExitAssemblerFailure);
    } catch (const tape::ProgramTooLarge& error) {
        return Say(stderr, "velmarc: " + asmFile + ": " + error.what(), velmar::kExitProgramTooLarge);
    } catch (const std::runtime_error& error) {
        return velmar::EndWithFailure(error.what(), kProgram);
    }
}

struct Invocation {
    velmar::CompileRequest request;
    bool withTape = false;
};

int Compile(const Invocation& invocation) {
    const std::string& source = invocation.request.sourceFileName;
    try {
        velmar::CompileResult result = velmar::CompileFile(invocation.request);
        if (!result.libraryCopied &&
            Say(stderr, "velmarc: warning: libasm.lib not found; no library code copied", 0) != 0)
            return velmar::kExitFileFailure;
        if (invocation.withTape) return WriteTape(source, result.outputFileName);
        return Say(stdout, velmar::SuccessMessage(source), velmar::kExitSuccess);
    } catch (const velmar::CompileError& error) {
        return Say(stderr, source + ":" + std::to_string(error.Line()) + ": error: " + error.Message(),
                   velmar::kExitCompileError);
    } catch (const velmar::OpenFailure& failure) {
        return Say(stdout, failure.what(), failure.ExitCode());
    } catch (const std::bad_alloc&) {
        return velmar::EndWithFailure("out of memory", kProgram);
    } catch (const std::exception& failure) {
        return velmar::EndWithFailure(failure.what(), kProgram);
    }
}

bool IsOption(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

// Options in any order, then one FILE.prg; nullopt for anything else.
std::optional<Invocation> ParseArguments(int argc, char** argv) {
    Invocation invocation;
    int next = 1;
    for (; next < argc && IsOption(argv[next]); ++next) {
        const std::string option = argv[next];
        if (option == "--") {
            ++next;
            break;
        }
        if (option == "--tap")
            invocation.withTape = true;
        else if (option == "-O" || option == "--optimise")
            invocation.request.optimise = true;
        else if (option == "-C" || option == "--checks")
            invocation.request.checks = true;
        else
            return std::nullopt;
    }
    if (next + 1 != argc || argv[next][0] == '\0') return std::nullopt;
    invocation.request.sourceFileName = argv[next];
    invocation.request.fallbackLibraryPath = velmar::InstalledLibraryPath();
    return invocation;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))
        return Say(stdout, std::string(kUsageLine) + "\n" + kHelp, velmar::kExitSuccess);
    if (argc == 2 && !std::strcmp(argv[1], "--version"))
        return Say(stdout, std::string("velmarc ") + VELMAR_VERSION, velmar::kExitSuccess);
    const std::optional<Invocation> invocation = ParseArguments(argc, argv);
    if (!invocation) return Say(stderr, kUsageLine, velmar::kExitUsage);
    const int exitCode = Compile(*invocation);
    // A tape left by an earlier run holds another program (a directory of that name stays).
    const std::string& source = invocation->request.sourceFileName;
    if (invocation->withTape && exitCode != velmar::kExitSuccess)
        unlink(tape::TapeFileName(source).c_str());
    return exitCode;
}
