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
    "usage: velmarc [-h | --help | --version] [-O] [-C | --checks] [-g] [--tap] [-o FILE]\n"
    "               [--lib PATH] [--listing FILE] [--] FILE.prg";

const char kHelp[] =
    "\nCompiles FILE.prg into Z80 assembler FILE.prg.asm (loaded at 23900), linking the\n"
    "sections of the run-time library libasm.lib that the program uses. The listing is\n"
    "written to error.prg in the current folder. Options may stand before or after FILE.prg.\n"
    "\n-o FILE writes the program to FILE instead (with --tap, the tape).\n"
    "--lib PATH reads the run-time library from PATH. Without it, libasm.lib is read from\n"
    "the current folder, else from beside velmarc, else from the installed library.\n"
    "--listing FILE writes the listing to FILE instead of error.prg.\n"
    "\n-O (--optimise) writes faster code for the same program: fewer loads, stores and\n"
    "stack moves, cheaper loops and multiplications. The program does what it does\n"
    "without -O, only faster.\n"
    "\n--tap also assembles FILE.prg.asm with pasmo and writes the tape FILE.tap: a BASIC\n"
    "loader that runs on its own after LOAD \"\", and the code for 23900 (with -O, the\n"
    "optimised code).\n"
    "\n-C, --checks builds a program for testing: at run time it checks every array index\n"
    "against its bound, that a string array written without an index was last addressed\n"
    "in itself, and, as the program starts and at every procedure call, that the stack has\n"
    "room for the block's deepest expression and 128 bytes clear of the variables. A failed\n"
    "check prints \"Index out of range in line N\" or \"Stack overflow in line N\" in the\n"
    "window, turns the border red and returns to BASIC, before anything is overwritten.\n"
    "Each checked index costs 49 T-states, each call 52, and the code grows by up to 16%\n"
    "(by the printing routines in a program that prints nothing).\n"
    "\n-g puts a label LineN_K before the code of source line N (K counts them from 0) and\n"
    "LinesEnd after the program's code, for zxrun and debuggers; the code stays byte for byte\n"
    "the same.\n"
    "-- ends the options, for a FILE.prg that begins with a dash.\n"
    "\nexit codes:\n"
    "  0  compiled\n"
    "  1  the source, the library of --lib or the listing cannot be opened\n"
    "  2  the output file cannot be created\n"
    "  3  compile error (FILE.prg:LINE:COLUMN: error: MESSAGE on standard error)\n"
    "  4  another read or write failure, or not enough memory\n"
    "  5  --tap: the assembler failed or is missing (its message on standard error)\n"
    "  6  --tap: the program does not fit in a 48K Spectrum's memory\n"
    " 64  wrong invocation";

// Every message goes through EndWithLine with the program name; its result is what main returns.
// Compile treats a nonzero result for a line printed with code 0 as a failure.
int Say(std::FILE* stream, const std::string& line, int code) {
    return velmar::EndWithLine(stream, line, code, kProgram);
}

// The compilation's success is reported only with the tape's: a failed tape is the one outcome.
int WriteTape(const std::string& source, const std::string& asmFile, const std::string& tapFile) {
    // The two tape errors are caught before std::runtime_error, because an earlier handler for a
    // base class would take them and lose their own exit codes.
    try {
        tape::WriteTape(asmFile, tapFile, tape::TapeName(source));
        // The success line for the assembler file is printed only here, once the tape exists,
        // followed by the tape's name.
        return Say(stdout, velmar::SuccessMessage(asmFile) + "\nTape written in " + tapFile,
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

// ("a.prg", 12, 5) gives "a.prg:12:5: ", the prefix shared by the error line and its notes.
std::string Place(const std::string& source, int64_t line, int64_t column) {
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// "FILE:LINE:COLUMN: error: MESSAGE", then a "FILE:LINE:COLUMN: note: ..." line for each note.
std::string ErrorLines(const std::string& source, const velmar::CompileError& error) {
    // Each note gets its own line with its own place after the error line, so the whole report
    // goes out in one Say call.
    std::string lines = Place(source, error.Line(), error.Column()) + "error: " + error.Message();
    for (const velmar::ErrorNote& note : error.Notes())
        lines += "\n" + Place(source, note.Line, note.Column) + "note: " + note.Text;
    return lines;
}

struct Invocation {
    velmar::CompileRequest request;
    bool withTape = false;
    std::string tapeFileName;  // with --tap
};

// The handlers run from the most specific to the most general. CompileError gives the
// compile-error code, OpenFailure has its own report, and std::bad_alloc must come before
// std::exception, from which it derives.
int Compile(const Invocation& invocation) {
    const std::string& source = invocation.request.sourceFileName;
    try {
        velmar::CompileResult result = velmar::CompileFile(invocation.request);
        // A missing library is only a warning and the compilation still stands, unless printing
        // the warning fails.
        if (!result.libraryCopied &&
            Say(stderr, "velmarc: warning: libasm.lib not found; no library code copied", 0) != 0)
            return velmar::kExitFileFailure;
        // With --tap the success message waits for the tape, so a failed tape is the only outcome
        // reported.
        if (invocation.withTape) return WriteTape(source, result.outputFileName, invocation.tapeFileName);
        return Say(stdout, velmar::SuccessMessage(result.outputFileName), velmar::kExitSuccess);
    } catch (const velmar::CompileError& error) {
        return Say(stderr, ErrorLines(source, error), velmar::kExitCompileError);
    } catch (const velmar::OpenFailure& failure) {
        return velmar::EndWithOpenFailure(failure, kProgram);
    } catch (const std::bad_alloc&) {
        return velmar::EndWithFailure("out of memory", kProgram);
    } catch (const std::exception& failure) {
        return velmar::EndWithFailure(failure.what(), kProgram);
    }
}

// A lone "-" is not an option, so it is taken as the source file name.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The option's file name: the next argument, or what follows "=" in "--lib=PATH".
std::string OptionValue(const std::string& option, const std::string* inline_, int argc, char** argv,
                        int& next) {
    // The value comes from the inline text after "=", else from the next argument, which it
    // consumes by advancing next. "--lib=" or a trailing "-o" leaves it empty, which is a usage
    // error.
    std::string value = inline_ ? *inline_ : next + 1 < argc ? argv[++next] : "";
    if (value.empty()) throw UsageError("option " + option + " needs a file name");
    return value;
}

// Options and one FILE.prg in any order; "--" makes every argument after it a file name.
Invocation ParseArguments(int argc, char** argv) {
    Invocation invocation;
    velmar::CompileRequest& request = invocation.request;
    std::optional<std::string> source, output;
    bool optionsEnded = false;
    for (int next = 1; next < argc; ++next) {
        const std::string argument = argv[next];
        // Once "--" has been seen, or for any argument not starting with a dash, the argument is
        // the source; a second one is refused.
        if (optionsEnded || !IsOption(argument)) {
            if (source) throw UsageError("one FILE.prg at a time, not also '" + argument + "'");
            source = argument;
            continue;
        }
        // Only arguments starting with "--" are split, at their first "=". "--lib=/a=b" gives
        // "--lib" and "/a=b", while "-o=x" stays whole and is unknown.
        const size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string option = argument.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
        const std::string* inline_ = equals == std::string::npos ? nullptr : &value;
        // Flags refuse an inline value, so "--tap=1" falls through to the unknown-option error.
        if (option == "--" && !inline_) optionsEnded = true;
        else if (option == "--tap" && !inline_) invocation.withTape = true;
        else if ((option == "-O" || option == "--optimise") && !inline_) request.optimise = true;
        else if ((option == "-C" || option == "--checks") && !inline_) request.checks = true;
        else if (option == "-g" && !inline_) request.sourceLabels = true;
        else if (option == "-o") output = OptionValue(option, inline_, argc, argv, next);
        else if (option == "--lib") request.libraryPath = OptionValue(option, inline_, argc, argv, next);
        else if (option == "--listing") request.listingFileName = OptionValue(option, inline_, argc, argv, next);
        else throw UsageError("unknown option '" + argument + "'");
    }
    // An empty argument passes IsOption as a source, so it is refused here.
    if (!source || source->empty()) throw UsageError("no FILE.prg to compile");
    request.sourceFileName = *source;
    request.fallbackLibraryPath = velmar::InstalledLibraryPath();
    // The tape name comes from the source by default. With --tap, -o renames the tape and the
    // assembler file keeps its own name; without --tap, -o names the assembler file.
    invocation.tapeFileName = tape::TapeFileName(*source);
    if (output && invocation.withTape) invocation.tapeFileName = *output;
    else if (output) request.outputFileName = *output;
    return invocation;
}

}  // namespace

int main(int argc, char** argv) {
    // Help and version are recognised only as the sole argument; "-h" among other arguments
    // reaches ParseArguments and is refused as an unknown option.
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))
        return Say(stdout, std::string(kUsageLine) + "\n" + kHelp, velmar::kExitSuccess);
    if (argc == 2 && !std::strcmp(argv[1], "--version"))
        return Say(stdout, std::string("velmarc ") + VELMAR_VERSION, velmar::kExitSuccess);
    Invocation invocation;
    try {
        invocation = ParseArguments(argc, argv);
    } catch (const UsageError& error) {
        // The error line is followed by the usage line and the wrong-invocation exit code.
        return Say(stderr, std::string(kProgram) + ": " + error.what() + "\n" + kUsageLine, velmar::kExitUsage);
    }
    const int exitCode = Compile(invocation);
    // A tape left by an earlier run holds another program (a directory of that name stays).
    if (invocation.withTape && exitCode != velmar::kExitSuccess) unlink(invocation.tapeFileName.c_str());
    return exitCode;
}
