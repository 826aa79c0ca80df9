#include "bench/runtime/versus_sdcc.h"

#include "bench/runtime/timing_harness.h"
#include "bench/versus_c/sdcc_build.h"

#include <random>
#include <sstream>

namespace bench {

namespace {

constexpr int kSdccAt = 32768;  // past the timing loop and the run-time library
constexpr int kPairs = 256;

struct OperandSet {
    const char* name;
    int leftLow, leftHigh, rightLow, rightHigh;  // each operand uniform in its range
};

const OperandSet kDivisionSets[] = {
    {"random words, divisor not 0", 0, 65535, 1, 65535},
    {"random word by a divisor 1..255", 0, 65535, 1, 255},
    {"random word by a divisor 256..65535", 0, 65535, 256, 65535},
    {"both 0..255, divisor not 0", 0, 255, 1, 255},
};

const OperandSet kMultiplicationSets[] = {
    {"random words", 0, 65535, 0, 65535},
    {"random word by 0..255", 0, 65535, 0, 255},
};

// SDCC's routines, placed where they were linked, and their addresses as sdcc_ labels.
std::string SdccRoutines(const std::string& cFile) {
    const CProgram routines = BuildSdccRoutines(cFile, kSdccAt);
    std::ostringstream text;
    text << "        org  " << kSdccAt << "\n";
    for (size_t i = 0; i < routines.code.size(); ++i)
        text << (i % 16 == 0 ? "        defb " : ",") << static_cast<int>(static_cast<uint8_t>(routines.code[i]))
             << (i % 16 == 15 || i + 1 == routines.code.size() ? "\n" : "");
    for (const char* name : {"__divuint", "__moduint", "__mulint"})
        text << "sdcc" << name << " equ " << routines.symbols.at(name) << "\n";
    return text.str();
}

// The pairs as words behind bench_next, which each pass of the loop moves on.
std::string PairTable(const OperandSet& set) {
    std::mt19937 random(28);
    using Range = std::uniform_int_distribution<int>;
    std::ostringstream table;
    table << "bench_next\n        defw bench_pairs\nbench_pairs\n";
    for (int i = 0; i < kPairs; ++i) {
        const int left = Range(set.leftLow, set.leftHigh)(random);
        table << "        defw " << left << "," << Range(set.rightLow, set.rightHigh)(random) << "\n";
    }
    return table.str();
}

// Loads the next pair: the left operand into `left`, the right into `right` (register pairs).
std::string NextPair(const char* left, const char* right) {
    return std::string("        ld   hl,(bench_next)\n") +
           "        ld   " + left[1] + ",(hl)\n        inc  hl\n        ld   " + left[0] + ",(hl)\n        inc  hl\n"
           "        ld   " + right[1] + ",(hl)\n        inc  hl\n        ld   " + right[0] + ",(hl)\n        inc  hl\n"
           "        ld   (bench_next),hl\n";
}

}  // namespace

std::vector<VersusSdcc> CompareWithSdcc(const zxrun::MachineState& booted, const std::string& library,
                                        const std::string& cFile) {
    const TimingHarness harness(booted, library + SdccRoutines(cFile));
    // Velmar's routines take DE and BC; SDCC's take HL and DE, so its pair goes through BC.
    const std::string ours = NextPair("de", "bc");
    const std::string sdcc = NextPair("bc", "de") + "        ld   h,b\n        ld   l,c\n";
    std::vector<VersusSdcc> results;
    const auto compare = [&](const char* operation, const OperandSet& set, const char* ourCall,
                             const char* sdccCall) {
        const std::string table = PairTable(set);
        results.push_back({operation, set.name, harness.TStatesPerPass({ours, ourCall, table}, kPairs),
                           harness.TStatesPerPass({sdcc, sdccCall, table}, kPairs)});
    };
    for (const OperandSet& set : kDivisionSets) {
        compare("div", set, "        call div\n", "        call sdcc__divuint\n");
        compare("div (modulo)", set, "        call div\n        ex   de,hl\n", "        call sdcc__moduint\n");
    }
    for (const OperandSet& set : kMultiplicationSets)
        compare("mul", set, "        call mul\n", "        call sdcc__mulint\n");
    return results;
}

}  // namespace bench
