// The run-time library's speed on the emulated Spectrum 48K: every routine that programs
// spend their time in, with best, typical and worst inputs, the ROM's own character print
// as the baseline, and the size of the library two programs carry; then what velmarc
// --checks adds in T-states and code bytes. Exits 1 naming each budget missed.
#include "bench/runtime/checks_cost.h"
#include "bench/runtime/library_size.h"
#include "bench/runtime/timing_harness.h"
#include "bench/runtime/versus_sdcc.h"

#include "tape/file_io.h"
#include "tests/support/both_assemblers.h"
#include "tools/zxrun/rom_boot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

namespace {

// One row of the table: the routine, the inputs shown, and the three code parts handed to the
// harness, which are the lines that set up the inputs, the routine's lines, and any data lines.
// The harness's figure is divided by units before it is printed and held against budget. A case
// without a budget shows an empty budget column and is never missed.
struct BenchCase {
    const char* routine;
    const char* inputs;
    bench::TimedCode code;
    int units = 1;                  // the figure is per unit: per character of a string
    // The passes given to TStatesPerPass; the screen-wide cases (clear, scroll, LINE) use 2.
    int passes = 8;
    std::optional<int> budget;      // T-states per unit
    // When set, the row also shows the per-unit figure in frames.
    bool showFrames = false;
};

// Column, row and half_tile_screen all zeroed: the rows call this printing from column 0, or in
// the left half.
const char* const kHomeCursor =
    "        xor  a\n"
    "        ld   (col_screen),a\n"
    "        ld   (row_screen),a\n"
    "        ld   (half_tile_screen),a\n";

// The same cursor with half_tile_screen set to 1, which the rows call column 1 or the right half.
const char* const kRightHalfCursor =
    "        xor  a\n"
    "        ld   (col_screen),a\n"
    "        ld   (row_screen),a\n"
    "        inc  a\n"
    "        ld   (half_tile_screen),a\n";

// ld bc,(nn) loads C from col_screen and B from the byte after it; HL already holds the string's
// address when print64 is called.
const char* const kPrintText = "        ld   bc,(col_screen)\n        call print64\n";

// A string of the library: its length byte, then its font codes (ASCII for capitals), 64 to
// a line.
std::string StringData(const std::string& label, const std::string& text) {
    // For example, label X and text ABC give X, then defb 3, then defb 65,66,67. A text of 130
    // characters gives code lines of 64, 64 and 2. The length takes one byte, which kText255 fills
    // exactly.
    std::string lines = label + "\n        defb " + std::to_string(text.size()) + "\n";
    for (size_t i = 0; i < text.size(); ++i)
        lines += (i % 64 == 0 ? "        defb " : ",") +
                 std::to_string(static_cast<unsigned char>(text[i])) +
                 (i % 64 == 63 || i + 1 == text.size() ? "\n" : "");
    return lines;
}

// 64 characters make one full line of the 64-column print. kText40 is its first 40 characters, and
// kText255 is three copies plus 63 more: 64*3+63 = 255.
const std::string kText64 = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG, 0123456789 TIMES!!!";
const std::string kText40 = kText64.substr(0, 40);
const std::string kText255 = kText64 + kText64 + kText64 + kText64.substr(0, 63);

BenchCase PrintCase(const char* inputs, const char* cursor, const std::string& text,
                    std::optional<int> budget) {
    // units is the text's length, so the figure and the budget are per character; a one-character
    // text gives the cost of a lone print.
    return {"print64", inputs,
            {cursor, "        ld   hl,bench_text\n" + std::string(kPrintText),
             StringData("bench_text", text)},
            static_cast<int>(text.size()), 8, budget};
}

BenchCase NumberCase(const char* inputs, int value, std::optional<int> budget) {
    // The setup homes the cursor and puts the value in HL; the routine's lines convert it into
    // string_number and print that. The figure is for the whole number, not per digit.
    return {"WRITE(number)", inputs,
            {std::string(kHomeCursor) + "        ld   hl," + std::to_string(value) + "\n",
             "        call convert_16bit_to_string\n        ld   hl,string_number\n" +
                 std::string(kPrintText),
             ""},
            1, 8, budget};
}

BenchCase ArithmeticCase(const char* routine, const char* inputs, int left, int right,
                         const char* call, int budget) {
    // The setup loads the left operand into DE and the right one into BC; the routine's lines are
    // just the call.
    return {routine, inputs,
            {"        ld   de," + std::to_string(left) + "\n        ld   bc," + std::to_string(right) +
                 "\n",
             call, ""},
            1, 8, budget};
}

// A string relation as the program makes it: the left operand pushed, the right in HL.
BenchCase CompareCase(const char* inputs, const std::string& left, const std::string& right,
                      int units, int budget) {
    // The push and pop leave the left string's address in DE and the right one's in HL at the
    // call. units lets the 255-character row show its figure per compared code.
    return {"compare_string", inputs,
            {"",
             "        ld   hl,bench_left\n        push hl\n        ld   hl,bench_right\n"
             "        pop  de\n        call compare_string\n",
             StringData("bench_left", left) + StringData("bench_right", right)},
            units, 8, budget};
}

// The window cells as WINDOW(column, row, width, height) sets them, before a call of window.
std::string WindowCells(int column, int row, int width, int height) {
    // Each value passes through A into a one-byte cell, so column, row, width and height must each
    // be 0 to 255.
    return "        ld   a," + std::to_string(column) + "\n        ld   (col_window),a\n"
           "        ld   a," + std::to_string(row) + "\n        ld   (row_window),a\n"
           "        ld   a," + std::to_string(width) + "\n        ld   (width_window),a\n"
           "        ld   a," + std::to_string(height) + "\n        ld   (heigth_window),a\n";
}

const char* const kNewLine = "        ld   a,31\n        ld   (col_screen),a\n        call move_cr64\n";

// The setup writes any window cells and puts the cursor's row on the last row: 23 for the whole
// screen and 22 in the windows here, so that each new line scrolls. It uses two passes, and the
// figure is also shown in frames.
BenchCase ScrollCase(const char* inputs, const std::string& window, int bottomRow,
                     std::optional<int> budget) {
    return {"scroll (WRITELN on the bottom row)", inputs,
            {window + "        ld   a," + std::to_string(bottomRow) + "\n        ld   (row_screen),a\n",
             kNewLine, ""},
            1, 2, budget, true};
}

// A pixel routine as the program calls it: X popped into DE, Y in HL.
BenchCase PixelCase(const char* routine, const char* inputs, const std::string& call, int y = 50) {
    // Y goes into HL in the setup, and X = 100 goes into DE just before the call. Every pixel row
    // has the budget 250, including Y = 192.
    return {routine, inputs,
            {"        ld   hl," + std::to_string(y) + "\n",
             "        ld   de,100\n        call " + call + "\n", ""},
            1, 8, 250};
}

// LINE(x1, y1, x2, y2) with its arguments pushed, per pixel along the longer axis.
BenchCase LineCase(const char* inputs, int x1, int y1, int x2, int y2, int pixels,
                   std::optional<int> budget = 120) {
    // x1, y1 and x2 are pushed in that order, and y2 is left in HL. The figure is divided by
    // pixels along the longer axis: 256 for (0, 0) to (255, 0), 192 for the diagonal to (191,
    // 191), and 256 for the clipped line's pixels on the screen.
    std::string pushes;
    for (int value : {x1, y1, x2})
        pushes += "        ld   hl," + std::to_string(value) + "\n        push hl\n";
    return {"LINE, per pixel", inputs,
            {"", pushes + "        ld   hl," + std::to_string(y2) + "\n        call draw_line\n", ""},
            pixels, 2, budget};
}

// Strings and numbers, as the compiler writes them for a STRING at bench_text.
const char* const kCharAt3 =
    "        ld   a,(bench_text)\n        cp   3\n        sbc  a,a\n        cpl\n"
    "        ld   hl,bench_text+3\n        and  (hl)\n        ld   l,a\n        ld   h,0\n";
// With the one-based index in HL, the mask in A ends at 255 only for 1 <= index <= length;
// otherwise the read gives 0. Index 3 with length 40: HL becomes 2, 40-2-1 = 37 with no borrow, A
// becomes 0, SUB 1 borrows so A becomes 255, and HL becomes bench_text+3. Index 41: 40-40-1
// borrows, A becomes 255, SUB 1 does not borrow, and the mask is 0. Index 0 makes H 255, which
// also gives 0.
const char* const kCharAtHL =
    "        ld   de,bench_text\n        dec  hl\n        ld   a,(de)\n        scf\n"
    "        sbc  a,l\n        sbc  a,a\n        or   h\n        sub  1\n        sbc  a,a\n"
    "        inc  de\n        add  hl,de\n        and  (hl)\n        ld   l,a\n        ld   h,0\n";

// COPY(bench_text, 1, N) appended to an empty string beyond its arguments' own code: the
// lines after N, with the source and 1 taken off the stack as a string assignment takes them.
const char* const kCopyArguments = "        ld   bc,1\n        ld   de,bench_text\n";
// The COPY row's setup loads 1 into BC, bench_text into DE and 40 into HL. These lines then call
// string_part and add_part with the same target, and the same 255 in A, that the add_string row
// uses.
const char* const kCopyCall =
    "        call string_part\n        ld   hl,bench_target\n        ld   a,255\n"
    "        call add_part\n";

// POS(bench_pattern, bench_text): the pattern pushed, the string searched in HL.
BenchCase PosCase(const char* inputs, const std::string& pattern, int compared, int budget) {
    // The pattern's address ends up in DE and the 64-character text's address in HL. compared is
    // the count of codes the row takes as compared (64 and 65 here), and it divides the figure.
    return {"find_string (POS)", inputs,
            {"",
             "        ld   hl,bench_pattern\n        push hl\n        ld   hl,bench_text\n"
             "        pop  de\n        call find_string\n",
             StringData("bench_pattern", pattern) + StringData("bench_text", kText64)},
            compared, 8, budget};
}

// STR(N) converts as WRITE does: its budget is that conversion of 65535 before STR, and 10 %.
constexpr int kStrBudget = 938 * 11 / 10;
// COPY appends as add_string does, after string_part has found the part: add_string's 889
// for the same 40 characters and 100 was the aim; string_part's call takes 31 more today.
constexpr int kCopyBudget = 889 + 100 + 31;

std::vector<BenchCase> Cases() {
    const char* const mul = "        call mul\n";
    const char* const div = "        call div\n";
    // ex de,hl after div leaves in HL what div left in DE.
    const char* const mod = "        call div\n        ex   de,hl\n";
    // The RST 16 row prints one character through the ROM and has no budget: it is the yardstick
    // for the print64 rows. RANDOM with N = 10 is budgeted as N = 0's 250 plus 1050 for its
    // division.
    return {
        {"ROM RST 16 (baseline)", "one character at the top left",
         {"        ld   a,2\n        call 5633\n        ld   hl,16384\n        ld   (23684),hl\n"
          "        ld   hl,$1821\n        ld   (23688),hl\n",
          "        ld   a,65\n        rst  16\n", ""},
         1, 8, std::nullopt},
        PrintCase("64-char WRITE, per char, from column 0", kHomeCursor, kText64, 450),
        PrintCase("64-char WRITE, per char, from column 1", kRightHalfCursor, kText64, std::nullopt),
        PrintCase("a lone character, left half", kHomeCursor, "A", 785),
        PrintCase("a lone character, right half", kRightHalfCursor, "A", 785),
        NumberCase("WRITE(0)", 0, std::nullopt),
        NumberCase("WRITE(1234)", 1234, std::nullopt),
        NumberCase("WRITE(65535)", 65535, 3620),
        ArithmeticCase("mul", "3 * 5", 3, 5, mul, 600),
        ArithmeticCase("mul", "1234 * 56", 1234, 56, mul, 600),
        ArithmeticCase("mul", "65535 * 65535", 65535, 65535, mul, 600),
        ArithmeticCase("div", "100 / 7", 100, 7, div, 800),
        ArithmeticCase("div", "12345 / 123", 12345, 123, div, 800),
        ArithmeticCase("div", "65534 / 65535", 65534, 65535, div, 800),
        ArithmeticCase("div", "65535 / 1", 65535, 1, div, 800),
        ArithmeticCase("div", "65535 / 255", 65535, 255, div, 800),
        ArithmeticCase("div", "65535 / 256", 65535, 256, div, 800),
        ArithmeticCase("div", "65535 / 32767", 65535, 32767, div, 800),
        ArithmeticCase("div (modulo)", "65535 % 32767", 65535, 32767, mod, 800),
        {"clrscr", "whole screen", {"", "        call clrscr\n", ""}, 1, 2, 50000, true},
        {"clrscr", "WINDOW(1, 1, 62, 22)", {WindowCells(1, 1, 62, 22), "        call clrscr\n", ""},
         1, 2, std::nullopt, true},
        ScrollCase("whole screen", "", 23, 110000),
        ScrollCase("WINDOW(0, 0, 64, 23)", WindowCells(0, 0, 64, 23), 22, std::nullopt),
        ScrollCase("WINDOW(1, 1, 62, 22)", WindowCells(1, 1, 62, 22), 22, std::nullopt),
        {"add_string", "append 40 characters to an empty string",
         {"        ld   hl,bench_target\n        ld   (hl),0\n",
          "        ld   de,bench_text\n        ld   hl,bench_target\n        ld   a,255\n"
          "        call add_string\n",
          StringData("bench_text", kText40) + "bench_target\n        defs 256\n"},
         1, 8, 900},
        CompareCase("two equal 255-character strings, per code", kText255, kText255, 255, 50),
        CompareCase("two empty strings", "", "", 1, 200),
        CompareCase("the left longer, its first code greater", "BANANA", "APPLE", 1, 200),
        CompareCase("the left shorter, its first code less", "APPLE", "BANANA", 1, 200),
        {"S[I]", "a constant index, beyond its own code", {"", kCharAt3, StringData("bench_text", kText40)},
         1, 8, 60},
        {"S[I]", "a computed index, beyond its own code",
         {"        ld   hl,3\n", kCharAtHL, StringData("bench_text", kText40)}, 1, 8, 90},
        {"LENGTH", "of a STRING",
         {"", "        ld   hl,bench_text\n        ld   l,(hl)\n        ld   h,0\n",
          StringData("bench_text", kText40)}, 1, 8, 30},
        {"STR(65535)", "the conversion, as WRITE's",
         {"        ld   hl,65535\n", "        call convert_16bit_to_string\n", ""}, 1, 8, kStrBudget},
        PosCase("a pattern not in 64 characters, per compared code", "QQ", 64, 60),
        PosCase("a pattern at the end of 64 characters, per compared code", "S!!!", 65, 60),
        {"COPY", "40 characters appended to an empty string",
         {"        ld   hl,bench_target\n        ld   (hl),0\n" + std::string(kCopyArguments) +
              "        ld   hl,40\n", kCopyCall,
          StringData("bench_text", kText40) + "bench_target\n        defs 256\n"},
         1, 8, kCopyBudget},
        {"INKEY", "no key held", {"", "        call inkey\n", ""}, 1, 8, 150},
        {"RANDOM(N)", "N = 0: the generator without the division", {"        ld   hl,0\n", "        call random\n", ""},
         1, 8, 250},
        {"RANDOM(N)", "N = 10: the generator, and a division", {"        ld   hl,10\n", "        call random\n", ""},
         1, 8, 250 + 1050},
        PixelCase("PLOT", "X = 100, Y = 50", "plot"),
        PixelCase("POINT", "X = 100, Y = 50", "point"),
        PixelCase("PLOT", "off the screen: Y = 192", "plot", 192),
        LineCase("the screen's top edge", 0, 0, 255, 0, 256),
        LineCase("a diagonal", 0, 0, 191, 191, 192),
        LineCase("steep, to the left", 200, 0, 10, 191, 192),
        LineCase("clipped: to (1000, 100), per pixel on the screen", 0, 0, 1000, 100, 256,
                 std::nullopt),
    };
}

// Every example and execution test, each built plain and with --checks.
std::vector<std::filesystem::path> ProgramsForCheckedSize() {
    std::vector<std::filesystem::path> programs;
    for (const char* folder : {EXAMPLES_DIR, CASES_DIR})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".prg") programs.push_back(entry.path());
    // Sorted so that the row order, and which program keeps a tie for the largest ratio, do not
    // depend on the directory's listing order.
    std::sort(programs.begin(), programs.end());
    return programs;
}

std::string Grouped(long value) {
    std::string digits = std::to_string(value);
    // Inserts a comma before each group of three digits from the right. For 1234567, at is 4 and
    // then 1, giving 1234,567 and then 1,234,567. Three digits or fewer are left unchanged.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// What --checks adds: T-states of a checked access and call, and code bytes of every program.
void ReportChecksCosts(const bench::TimingHarness& harness, std::vector<std::string>& missed) {
    std::printf("\n%-36s %-42s %9s %7s %9s\n", "--checks", "statement", "T-states", "", "budget");
    for (const bench::CheckCost& cost : bench::CheckCosts(harness, LIBRARY_PATH)) {
        bool over = cost.extraTStates > cost.budget;
        std::printf("%-36s %-42s %9ld %7s %9d%s\n", "T-states more than the plain build",
                    cost.statement.c_str(), std::lround(cost.extraTStates), "", cost.budget,
                    over ? "  MISSED" : "");
        if (over) missed.push_back("--checks (" + cost.statement + ")");
    }

    // The +16% that the summary prints: each program's checked bytes over its plain bytes is held
    // against it.
    const double kCheckedSizeBudget = 1.16;
    long plainTotal = 0, checkedTotal = 0;
    double largest = 0;
    std::string largestProgram, silentPrograms;
    for (const std::filesystem::path& program : ProgramsForCheckedSize()) {
        bench::CodeBytes bytes = bench::PlainAndCheckedCodeBytes(program, LIBRARY_PATH);
        const std::string name = program.filename().string();
        // A program that gains the 64-column printing only with --checks is listed apart and kept
        // out of the totals, the largest ratio and the budget, since its growth includes that
        // printing.
        if (bytes.gainedPrinting) {
            silentPrograms += " " + name + " " + Grouped(bytes.plain) + " to " + Grouped(bytes.checked) + ";";
            continue;
        }
        plainTotal += bytes.plain;
        checkedTotal += bytes.checked;
        double ratio = static_cast<double>(bytes.checked) / bytes.plain;
        // Strict >, so the first program in sorted order keeps a tie. For example, 10,000 plain
        // and 11,200 checked bytes give 1.12, inside the budget.
        if (ratio > largest) largest = ratio, largestProgram = name;
        if (ratio > kCheckedSizeBudget) missed.push_back("--checks code bytes of " + name);
    }
    std::printf("--checks code bytes of the programs that print nothing and gain the printing of a"
                " stop's message:%s\n", silentPrograms.c_str());
    std::printf("--checks code bytes of every other example and execution test: %s plain, %s checked"
                " (+%.1f%%); the most +%.1f%% (%s), budget +16%%%s\n",
                Grouped(plainTotal).c_str(), Grouped(checkedTotal).c_str(),
                100.0 * (checkedTotal - plainTotal) / plainTotal, 100 * (largest - 1),
                largestProgram.c_str(), largest > kCheckedSizeBudget ? "  MISSED" : "");
}

// div and mul beside SDCC's routines on the same operands: ours may take at most as long.
void ReportVersusSdcc(const zxrun::MachineState& booted, const std::string& library,
                      std::vector<std::string>& missed) {
    std::printf("\n%-36s %-42s %9s %9s\n", "against SDCC's routine", "operands (256 pairs)", "ours", "SDCC");
    for (const bench::VersusSdcc& row :
         bench::CompareWithSdcc(booted, library, SDCC_ARITHMETIC_PROGRAM)) {
        // Ours may equal SDCC's time; only a strictly longer time is counted as missed.
        const bool over = row.ours > row.sdcc;
        std::printf("%-36s %-42s %9s %9s%s\n", row.operation.c_str(), row.operands.c_str(),
                    Grouped(std::lround(row.ours)).c_str(), Grouped(std::lround(row.sdcc)).c_str(),
                    over ? "  MISSED" : "");
        if (over) missed.push_back(row.operation + " against SDCC (" + row.operands + ")");
    }
}

}  // namespace

int main() {
    try {
        const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
        // kCheckedProgramCells is appended so that a timing loop linking the whole library has
        // program_sp and data_area_end defined for the _checks section.
        const std::string library = tape::ReadFileBytes(LIBRARY_PATH) + bench::kCheckedProgramCells;
        // One harness serves every case and the check costs. The SDCC rows take the booted machine
        // and the library directly.
        const bench::TimingHarness harness(booted, library);
        std::vector<std::string> missed;
        std::printf("%-36s %-42s %9s %7s %9s\n", "routine", "inputs", "T-states", "frames", "budget");
        for (const BenchCase& c : Cases()) {
            // Per pass, then per unit: a 64-character print taking 28,800 T-states a pass shows
            // 450 per character.
            double perUnit = harness.TStatesPerPass(c.code, c.passes) / c.units;
            long shown = std::lround(perUnit);
            char frames[16] = "";
            // perUnit over zxrun::kFrameTStates to two decimals; 16 bytes hold that text.
            if (c.showFrames) std::snprintf(frames, sizeof frames, "%.2f", perUnit / zxrun::kFrameTStates);
            std::string budget = c.budget ? Grouped(*c.budget) : "";
            // Compares the unrounded figure, so a value that rounds down to the budget can still
            // be missed.
            bool over = c.budget && perUnit > *c.budget;
            std::printf("%-36s %-42s %9s %7s %9s%s\n", c.routine, c.inputs, Grouped(shown).c_str(),
                        frames, budget.c_str(), over ? "  MISSED" : "");
            if (over) missed.push_back(std::string(c.routine) + " (" + c.inputs + ")");
        }
        // Each report appends to the same missed list, so the exit code covers the table, the SDCC
        // rows and the check costs alike.
        ReportVersusSdcc(booted, library, missed);
        std::printf("\nlibrary linked into hello world: %s bytes; into a program of every statement: %s bytes\n",
                    Grouped(bench::LinkedLibraryBytes(HELLO_PROGRAM, LIBRARY_PATH)).c_str(),
                    Grouped(bench::LinkedLibraryBytes(EVERY_STATEMENT_PROGRAM, LIBRARY_PATH)).c_str());
        std::printf("%s\n", velmar_test::AssemblersNote().c_str());

        ReportChecksCosts(harness, missed);
        // stdout is flushed so the table comes out before the missed lines on stderr. The exit
        // code is 1 when any budget is missed and 2 when anything throws.
        std::fflush(stdout);
        for (const std::string& routine : missed) std::cerr << "budget missed: " << routine << "\n";
        return missed.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "runtime_bench: " << error.what() << "\n";
        return 2;
    }
}
