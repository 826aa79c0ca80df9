/*
 * Compiles a source under one build variant, inserts harness labels into the assembler text,
 * assembles it, runs it on the emulator, and compares outcomes. BuildProgram reads the library
 * start and the variable-area bounds back from those labels. RunBuilt copies the bytes between the
 * bounds out of final memory and decodes the screen. OutcomeDifferences reports how one outcome
 * departs from another, forgiving words that lie at the same offset from the same label in each
 * build.
 */
#include "tests/support/program_build.h"

#include "compiler/compilation.h"
#include "tape/file_io.h"
#include "tests/support/both_assemblers.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace velmar_test {

namespace {

constexpr char kLibraryStartLine[] = "; ***** Library Code *****";
constexpr char kVariablesLine[] = "; Variable Area";
constexpr char kStringsLine[] = "; String constants";

// Label lines that only the harness reads: they name no byte of the program.
constexpr char kLibraryLabel[] = "velmar_test_library";
constexpr char kVariablesLabel[] = "velmar_test_variables";
constexpr char kVariablesEndLabel[] = "velmar_test_variables_end";

// The attribute area holds 768 bytes (32 columns by 24 rows), so this is the end of the whole
// display file.
constexpr int kDisplayEnd = zxrun::kAttributesStart + 768;

void LabelBefore(std::string& text, size_t at, const std::string& label) {
    // The label becomes a line of its own at `at`, which must be a line start for the assembler to
    // take it as a label.
    text.insert(at, label + "\r\n");
}

size_t LineAfter(const std::string& text, const std::string& line) {
    size_t at = text.find(line);
    if (at == std::string::npos) throw std::runtime_error("no line \"" + line + "\" in the output");
    return text.find('\n', at) + 1;
}

// The output with the three harness labels: library start, variable area start and end.
std::string Labelled(std::string text) {
    size_t strings = text.find(kStringsLine);
    // Labels go in back to front, so each insertion only shifts text after the offsets still to be
    // used. With no string constants, the end label goes at the very end.
    LabelBefore(text, strings == std::string::npos ? text.size() : strings, kVariablesEndLabel);
    LabelBefore(text, LineAfter(text, kVariablesLine), kVariablesLabel);
    LabelBefore(text, text.find(kLibraryStartLine), kLibraryLabel);
    return text;
}

uint16_t Symbol(const tape::Symbols& symbols, const std::string& name) {
    // The optional is dereferenced unchecked, so the label must exist in the assembly.
    return *tape::FindSymbol(symbols, name);
}

std::string TrimmedRow(const zxrun::TextRow& row) {
    std::string text = zxrun::RowText(row);
    // An all-blank row gives npos from find_last_not_of, and npos + 1 wraps to 0, so it trims to
    // empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The variable a byte of the area belongs to: the last label at or before it.
std::string VariableAt(const tape::Symbols& symbols, uint16_t address) {
    std::string name = "?";
    uint16_t best = 0;
    for (const auto& [label, at] : symbols)
        if (at <= address && at >= best && label.rfind("velmar_test", 0) != 0) best = at, name = label;
    return name;
}

}  // namespace

const std::vector<BuildVariant>& BuildVariants() {
    static const std::vector<BuildVariant> variants = {
        {"plain", false, false},
        {"optimised", true, false},
        {"checked", false, true},
        {"optimised_checked", true, true},
    };
    return variants;
}

BuiltProgram BuildProgram(const std::string& source, const BuildVariant& variant,
                          const std::string& libraryPath) {
    TempFolder folder;
    tape::WriteFileBytes("prog.prg", source);
    velmar::CompileRequest request{"prog.prg", libraryPath};
    request.optimise = variant.optimise;
    request.checks = variant.checks;
    velmar::CompileResult compiled = velmar::CompileFile(request);
    BuiltProgram built;
    built.asmText = tape::ReadFileBytes(compiled.outputFileName);
    tape::WriteFileBytes("labelled.asm", Labelled(built.asmText));
    // The labelled copy is what gets assembled, so its symbols include the harness labels, while
    // asmText keeps the compiler's text unchanged.
    built.assembly = AssembleWithBoth("labelled.asm");
    const tape::Symbols& symbols = built.assembly.symbols;
    // The distance from the program's start to the library label is the size of the program's own
    // code.
    built.codeBytes = Symbol(symbols, kLibraryLabel) - zxrun::kProgramStart;
    built.variablesStart = Symbol(symbols, kVariablesLabel);
    built.variablesEnd = Symbol(symbols, kVariablesEndLabel);
    return built;
}

ProgramOutcome RunBuilt(const BuiltProgram& program, const zxrun::MachineState& booted,
                        const zxrun::RunOptions& options) {
    ProgramOutcome outcome;
    outcome.run = zxrun::RunProgram(booted, program.assembly.code, options);
    outcome.screen = zxrun::DecodeScreen(outcome.run.memory,
                                         tape::FindSymbol(program.assembly.symbols, "font64"));
    const auto& memory = outcome.run.memory;
    // The variable area is taken from final memory, from the start label up to but not including
    // the end label.
    outcome.variables.assign(memory.begin() + program.variablesStart, memory.begin() + program.variablesEnd);
    outcome.symbols = program.assembly.symbols;
    return outcome;
}

namespace {

uint16_t WordAt(const std::string& bytes, size_t at) {
    // Reads a little-endian word: bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

// The word at `at` is an address in each outcome's build at the same distance from the same
// label: the last label at or below it.
bool SameLabelAddress(const ProgramOutcome& expected, const ProgramOutcome& actual, size_t at) {
    // A word needs two bytes, so at + 1 must lie inside the area.
    if (at + 1 >= actual.variables.size()) return false;
    uint16_t was = WordAt(expected.variables, at), is = WordAt(actual.variables, at);
    const std::string* below = nullptr;
    uint16_t belowAddress = 0;
    // Picks the highest label at or below the actual word; on a tie, the first one met stays.
    for (const auto& [name, address] : actual.symbols)
        if (address <= is && (!below || address > belowAddress)) {
            below = &name;
            belowAddress = address;
        }
    if (!below) return false;
    auto other = expected.symbols.find(*below);
    // Each word must sit at the same distance from a label of that name in its own build. For
    // example, 0x8005 against a label at 0x8000 is 5 in the actual build, and must be 5 from that
    // label in the expected build too.
    return other != expected.symbols.end() && was - other->second == is - belowAddress;
}

}  // namespace

std::string OutcomeDifferences(const ProgramOutcome& expected, const ProgramOutcome& actual,
                               const tape::Symbols& symbols) {
    std::ostringstream out;
    if (expected.run.returned != actual.run.returned)
        out << (actual.run.returned ? "returned" : "did not return") << ", unlike the plain build\n";
    if (expected.run.border != actual.run.border)
        out << "border " << int(actual.run.border) << ", not " << int(expected.run.border) << "\n";
    if (expected.run.brokenRules != actual.run.brokenRules) out << "broke other rules on return\n";
    bool textDiffers = false;
    for (int row = 0; row < zxrun::kTextRows; ++row)
        if (expected.screen[row] != actual.screen[row]) {
            textDiffers = true;
            out << "screen row " << row << ": \"" << TrimmedRow(actual.screen[row]) << "\", not \""
                << TrimmedRow(expected.screen[row]) << "\"\n";
        }
    // Colours, and pixels that make no character, differ only in the display bytes.
    const auto displayEnd = expected.run.memory.begin() + kDisplayEnd;
    const auto [firstDiffering, _] = std::mismatch(expected.run.memory.begin() + zxrun::kScreenStart,
                                                   displayEnd, actual.run.memory.begin() + zxrun::kScreenStart);
    // A display difference is reported only when no text row differed, since a differing row
    // already accounts for it.
    if (!textDiffers && firstDiffering != displayEnd)
        out << "display byte at " << firstDiffering - expected.run.memory.begin() << " differs\n";
    if (expected.variables.size() != actual.variables.size()) {
        out << "variable area of " << actual.variables.size() << " bytes, not "
            << expected.variables.size() << "\n";
        // With different sizes, a byte-by-byte comparison means nothing, so the report ends here.
        return out.str();
    }
    // Offsets are reported as addresses from the given symbols' variable label, or from 0 if that
    // label is absent.
    const uint16_t start = tape::FindSymbol(symbols, kVariablesLabel).value_or(0);
    for (size_t at = 0; at < actual.variables.size(); ++at) {
        if (expected.variables[at] == actual.variables[at]) continue;
        if (SameLabelAddress(expected, actual, at)) {
            // A word that matches by label offset skips its second byte too.
            ++at;
            continue;
        }
        // The first byte of a word can agree while the second differs, so this tests the word that
        // starts one byte earlier.
        if (at > 0 && SameLabelAddress(expected, actual, at - 1)) continue;
        out << VariableAt(symbols, start + at) << " (byte at " << start + at << "): "
                << int(uint8_t(actual.variables[at])) << ", not " << int(uint8_t(expected.variables[at]))
                << "\n";
    }
    return out.str();
}

}  // namespace velmar_test
