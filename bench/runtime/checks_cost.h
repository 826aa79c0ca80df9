// What --checks costs: the T-states a checked element access and a checked call take beyond
// the plain ones, timed on the lines the compiler writes, and the code bytes a checked build
// adds to a program.
#pragma once

#include "bench/runtime/timing_harness.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// The cell that a checked program defines behind its first jump and the label behind its
// data, which the library's section _checks uses: a timing loop that links the whole library
// defines them too.
inline constexpr char kCheckedProgramCells[] = "program_sp\n        defw 0\ndata_area_end\n";

struct CheckCost {
    std::string statement;
    double extraTStates;
    int budget;
};

// One row for each statement of the table, with its budget.
std::vector<CheckCost> CheckCosts(const TimingHarness& harness, const std::string& libraryPath);

// Bytes from the program's start to its variables (its code and the library's), plain and
// with --checks, and whether the checked build gained the 64-column printing for a stop's
// message (a program that prints nothing gets it with its first check).
struct CodeBytes {
    int plain;
    int checked;
    bool gainedPrinting;
};
CodeBytes PlainAndCheckedCodeBytes(const std::filesystem::path& program, const std::string& libraryPath);

}  // namespace bench
