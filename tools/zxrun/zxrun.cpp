// zxrun: runs a program on an emulated ZX Spectrum 48K and shows what it leaves on the screen.
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/tape_file.h"
#include "tools/zxrun/cli_options.h"
#include "tools/zxrun/key_waits.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/png_writer.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"
#include "tools/zxrun/screen_text.h"
#include "tools/zxrun/source_lines.h"
#include "tools/zxrun/tape_run.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace zxrun {
namespace {

using tape::Assembly;
using tape::FindSymbol;
using tape::Symbols;

// Each outcome of a run has its own exit status, so a script can tell a timeout from a failed load
// or a bad command line.
enum ExitStatus {
    kExitReturned = 0,
    kExitTimedOut = 1,
    kExitNotAssembled = 2,
    kExitFailed = 3,
    kExitNotLoaded = 4,
    kExitUsage = 64,
};

// One line per text row, with the 32 attribute bytes of that row in hex, read from the attribute
// area row by row.
void PrintAttributes(const Memory& memory) {
    std::cout << "attributes:\n";
    for (int row = 0; row < kTextRows; ++row) {
        std::printf("%2d ", row);
        for (int column = 0; column < 32; ++column)
            std::printf(" %02X", memory[kAttributesStart + row * 32 + column]);
        std::printf("\n");
    }
    std::fflush(stdout);
}

// Where the program stood: the source line of a checked stop, and with velmarc -g's labels
// the line it was running when its time was up.
void PrintSourceLine(const RunResult& result, const SourceLines& lines) {
    // A checked stop is reported instead of any running line, and it is reported even when the
    // program went on to return.
    if (result.checkedStopLine) {
        std::cout << "checked stop in source line " << *result.checkedStopLine << "\n";
        return;
    }
    // A program that returned has no place to report; only a run that was still going gets its
    // line looked up from PC and the stack.
    if (result.returned) return;
    if (std::optional<SourceLines::Place> place = lines.PlaceOf(result.pc, result.sp, result.memory))
        std::cout << (place->inCalledCode ? "stopped in the library, called from source line "
                                          : "stopped in source line ")
                  << place->line << "\n";
}

void PrintStatus(const RunResult& result, const CliOptions& options, size_t keyCount) {
    if (result.returned)
        std::cout << "returned after " << result.Frames() << " frames (" << result.tStates
                  << " T-states)";
    else
        std::cout << "still running after " << options.seconds << " s (" << result.Frames()
                  << " frames)";
    std::cout << ", border " << int(result.border) << "\n";
    for (const std::string& rule : result.brokenRules)
        std::cout << "warning: on return " << rule << "\n";
    if (result.keysLeft > 0)
        std::cout << result.keysLeft << " of " << keyCount
                  << " keys not typed: the program did not ask for them\n";
}

void PrintVariables(const RunResult& result, const CliOptions& options, const Symbols& symbols) {
    for (const Variable& variable : options.variables) {
        // Run has already returned kExitUsage for any variable whose label is missing, so the
        // lookup here finds an address.
        uint16_t address = *FindSymbol(symbols, variable.name);
        int value = variable.isWord ? ReadWord(result.memory, address) : result.memory[address];
        std::cout << variable.name << " = " << value << "\n";
    }
}

bool IsTape(const std::string& file) { return tape::HasExtension(file, ".tap"); }

// The assembler text whose labels name what is in memory: FILE.prg.asm beside FILE.tap.
std::string LabelsFile(const std::string& file) {
    // Strips the four characters of ".tap": "game.tap" gives "game.prg.asm"; any other program
    // file is itself the assembler text.
    return IsTape(file) ? file.substr(0, file.size() - 4) + ".prg.asm" : file;
}

void PrintTapeStatus(const TapeRunResult& taped, const RunResult& result, const CliOptions& options,
                     size_t keyCount) {
    if (!taped.called) {
        std::cout << "the tape did not start the program within "
                  << taped.loadTStates / kFrameTStates << " frames\n";
    } else {
        std::cout << "loaded from tape in " << taped.loadTStates / kFrameTStates << " frames\n";
        PrintStatus(result, options, keyCount);
    }
    // A program still running when its time was up leaves no BASIC report; otherwise, loaded or
    // not, BASIC's lower screen is printed.
    if (taped.called && !result.returned) return;
    std::cout << "BASIC reports: " << taped.basicReport << "\n";
}

int Run(const CliOptions& options, const std::vector<KeyStep>& keys) {
    const bool fromTape = IsTape(options.programFile);
    const std::string labelsFile = LabelsFile(options.programFile);
    Assembly assembly;
    const bool ownSymbols = !options.symbolsFile.empty();
    try {
        // A program given as assembler text is always assembled; a tape is assembled only for its
        // labels, when no symbols file was given and FILE.prg.asm exists, and otherwise keeps
        // empty symbols.
        if (!fromTape || (!ownSymbols && std::filesystem::exists(labelsFile)))
            assembly = tape::Assemble(labelsFile);
    } catch (const std::runtime_error& error) {
        std::cerr << "zxrun: " << labelsFile << " could not be assembled:\n" << error.what() << "\n";
        return kExitNotAssembled;
    }
    // A symbols file replaces the assembled labels but keeps the assembled code.
    if (ownSymbols) assembly.symbols = tape::ParseSymbols(tape::ReadFileBytes(options.symbolsFile));
    // Labels are checked before the ROM boots, so a misspelt variable stops at once with
    // kExitUsage.
    for (const Variable& variable : options.variables)
        if (!FindSymbol(assembly.symbols, variable.name)) {
            std::cerr << "zxrun: " << (ownSymbols ? options.symbolsFile : labelsFile) << " has no label "
                      << variable.name << "\n";
            return kExitUsage;
        }
    TapeRunResult taped;
    RunResult result;
    try {
        // The frame limit is seconds times 50 frames: 10 seconds gives 500 frames.
        RunOptions run{keys, static_cast<uint64_t>(options.seconds * kFramesPerSecond),
                       KeyWaitTest(assembly.symbols), FindSymbol(assembly.symbols, "ck_stop")};
        MachineState booted = BootRom(options.romFile);
        if (fromTape) taped = LoadAndRunTape(booted, tape::ReadFileBytes(options.programFile), run);
        // For a tape the result is the one from the call on, or the machine as it stood when the
        // tape ended without a call.
        result = fromTape ? taped.run : RunProgram(booted, assembly.code, run);
    } catch (const std::runtime_error& error) {
        std::cerr << "zxrun: " << error.what() << "\n";
        return kExitFailed;
    }
    std::cout << FramedScreen(DecodeScreen(result.memory, FindSymbol(assembly.symbols, "font64")));
    if (options.showAttributes) PrintAttributes(result.memory);
    // Both status printers receive the key count from CountKeys rather than from keys.size().
    if (fromTape) PrintTapeStatus(taped, result, options, CountKeys(keys));
    else PrintStatus(result, options, CountKeys(keys));
    // Without a call, pc and sp were never filled in, so no source line is looked for.
    if (!fromTape || taped.called) PrintSourceLine(result, SourceLines(assembly.symbols));
    PrintVariables(result, options, assembly.symbols);
    if (!options.pngFile.empty()) WriteScreenPng(options.pngFile, result.memory, result.border);
    // A tape that never started the program exits with kExitNotLoaded, ahead of the returned and
    // timed-out statuses.
    if (fromTape && !taped.called) return kExitNotLoaded;
    return result.returned ? kExitReturned : kExitTimedOut;
}

}  // namespace
}  // namespace zxrun

int main(int argc, char** argv) {
    using namespace zxrun;
    CliOptions options;
    std::vector<KeyStep> keys;
    try {
        // argv + 1 skips the program's own name; any exception from parsing the options or the
        // keys is a usage error.
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        keys = ParseKeys(options.keys);
    } catch (const std::exception& error) {
        std::cerr << "zxrun: " << error.what() << "\nTry 'zxrun --help' for more information.\n";
        return kExitUsage;
    }
    // Help is printed only after the whole command line has parsed, and ends with status 0.
    if (options.showHelp) {
        std::cout << kUsage;
        return kExitReturned;
    }
    try {
        return Run(options, keys);
    } catch (const std::exception& error) {
        std::cerr << "zxrun: " << error.what() << "\n";
        return kExitFailed;
    }
}
