/*
 * Turns zxrun's argument list into a CliOptions in one left-to-right pass. Flags set a field,
 * options that take a value consume the next argument, and the single argument that is not an
 * option becomes the program file. Every problem is reported by throwing UsageError with a message
 * naming the bad argument. kUsage is the help text describing these options.
 */
#include "tools/zxrun/cli_options.h"

#include "tape/tape_file.h"
#include "tools/zxrun/rom_boot.h"

namespace zxrun {

// The --rom default named in this text is written out by hand; ParseCommandLine takes its default
// from kDefaultRomPath, so the two must be changed together.
const char* const kUsage =
    "Usage: zxrun [options] FILE.asm | FILE.tap\n"
    "Assembles a program made for address 23900, runs it on an emulated ZX Spectrum 48K\n"
    "as RANDOMIZE USR 23900 would, and shows the screen it leaves. A tape is loaded with\n"
    "LOAD \"\" through the ROM's loader instead; the labels come from FILE.prg.asm beside it.\n"
    "A program still running at the time limit is named by its source line when it was\n"
    "compiled with velmarc -g; a --checks build's failed check always is.\n"
    "\n"
    "Options:\n"
    "  --keys TEXT    type these keys, each once the program reads the keyboard:\n"
    "                 letters, digits, space and the symbol-shift signs\n"
    "                 ! @ # $ % & ' ( ) _ < > \" ; = + - ^ . , * : ? / type themselves;\n"
    "                 <ENTER> and <DELETE> stand for those keys; <SYMBOL+Q> for a\n"
    "                 letter or digit key, <SYMBOL+ENTER> and <SYMBOL+SPACE> for those\n"
    "                 keys, pressed with symbol shift; <WAIT n> lets n frames (1/50 s)\n"
    "                 pass without a key; <WAITKEY> waits until the program waits for\n"
    "                 a key in READ, READLN or PAUSE(0), not in a timed PAUSE;\n"
    "                 <HOLD Q+P n> holds keys together for n frames (letters, digits,\n"
    "                 ENTER, SPACE, CAPS, SYMBOL)\n"
    "  --seconds N    stop the program after N seconds of emulated time (default 50)\n"
    "  --word NAME    show the word variable NAME (its assembler name, such as _I)\n"
    "  --byte NAME    show the byte variable NAME\n"
    "  --attrs        show the attribute bytes of the 32x24 character cells\n"
    "  --png FILE     save the screen and its border as a PNG picture\n"
    "  --rom FILE     use this 16K ROM (default /usr/share/spectrum-roms/opense.rom)\n"    "  --symbols FILE take the labels from this symbol file (NAME EQU 0ABCDH lines, as\n"
    "                 pasmo and sjasmplus write them) instead of the assembler text\n"
    "  -h, --help     show this help\n"
    "\n"
    "Exit status: 0 the program returned, 1 it was still running at the time limit,\n"
    "2 it could not be assembled, 3 the Spectrum could not run it or a file could not be\n"
    "written, 4 the tape did not start the program, 64 wrong usage.\n";

namespace {

// The whole text must be a number: for "5s", stod stops after the 5, so used (1) differs from the
// size (2) and the value is refused.
double Seconds(const std::string& text) {
    size_t used = 0;
    double seconds = 0;
    try {
        // std::stod reports bad or out-of-range text with invalid_argument or out_of_range, both
        // logic_error; catching them leaves used at 0 so the check below rejects the text.
        seconds = std::stod(text, &used);
    } catch (const std::logic_error&) {
    }
    // The negated form also rejects NaN, which fails every comparison. 86400 (one day) caps the
    // value, so "1e9" is refused.
    if (used != text.size() || !(seconds > 0 && seconds <= 86400))
        throw UsageError("--seconds needs a number of seconds above 0, not '" + text + "'");
    return seconds;
}

}  // namespace

CliOptions ParseCommandLine(const std::vector<std::string>& args) {
    CliOptions options;
    // The default is set before the loop so that a --rom anywhere on the line overrides it.
    options.romFile = kDefaultRomPath;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Consumes the next argument by advancing the loop index, so it is never examined as an
        // option itself: "--keys --attrs" types the text "--attrs".
        auto value = [&]() -> const std::string& {
            if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // A repeated single-value option keeps its last value, while --word and --byte accumulate
        // in order. A lone "-" is not treated as an option (size > 1) and becomes the program
        // file, and a .prg name is refused with a hint to compile it.
        if (arg == "-h" || arg == "--help") options.showHelp = true;
        else if (arg == "--keys") options.keys = value();
        else if (arg == "--seconds") options.seconds = Seconds(value());
        else if (arg == "--word") options.variables.push_back({value(), true});
        else if (arg == "--byte") options.variables.push_back({value(), false});
        else if (arg == "--attrs") options.showAttributes = true;
        else if (arg == "--png") options.pngFile = value();
        else if (arg == "--rom") options.romFile = value();
        else if (arg == "--symbols") options.symbolsFile = value();
        else if (arg.size() > 1 && arg[0] == '-') throw UsageError("unknown option " + arg);
        else if (!options.programFile.empty()) throw UsageError("one program at a time, not also " + arg);
        else if (tape::HasExtension(arg, ".prg"))
            throw UsageError(arg + " is a source: compile it first with velmarc (velmarc " + arg +
                             " writes " + arg + ".asm)");
        else options.programFile = arg;
    }
    // Help needs no program, but arguments before or after -h are still checked, so "-h --bogus"
    // throws.
    if (options.programFile.empty() && !options.showHelp) throw UsageError("no program to run");
    return options;
}

}  // namespace zxrun
