// program_speed [--budgets]: the compute-bound programs beside this file, every example and
// every execution test, built plain and with -O, run on the emulated Spectrum with the keys
// their comments give. Prints each program's T-states in both builds; exits 1 when the -O
// build leaves another screen, variables or border, and with --budgets also naming each
// program that -O makes slower, and when the compute-bound programs (100 frames or more, no
// keys, no PAUSE) do not take at most 0.65 of their plain time in the geometric mean.
#include "tape/file_io.h"
#include "tests/execution/case_directives.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/keyboard.h"
#include "tools/zxrun/rom_boot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <regex>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kMostComputeBoundMean = 0.65;
constexpr uint64_t kComputeBoundFrames = 100;

struct ProgramTimes {
    std::string name;
    std::string differences;  // of the -O run from the plain one
    bool returned = false;
    bool computeBound = false;
    uint64_t plain = 0, optimised = 0;
};

std::vector<fs::path> Programs() {
    std::vector<fs::path> programs;
    for (const char* folder : {PROGRAMS_DIR, EXAMPLES_DIR, CASES_DIR})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".prg") programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    return programs;
}

// PAUSE waits for the frames it is given, whatever the code around it.
bool Pauses(const std::string& source) {
    return std::regex_search(source, std::regex(R"(\bPAUSE\b)", std::regex::icase));
}

ProgramTimes Time(const fs::path& program, const zxrun::MachineState& booted) {
    const std::string source = tape::ReadFileBytes(program);
    const execution::CaseExpectations expect = execution::ParseCaseDirectives(source);
    const zxrun::RunOptions options{zxrun::ParseKeys(expect.keys)};
    const auto& variants = velmar_test::BuildVariants();
    const velmar_test::BuiltProgram optimisedBuild = velmar_test::BuildProgram(source, variants[1], LIBRARY_PATH);
    const velmar_test::ProgramOutcome plainOutcome =
        velmar_test::RunBuilt(velmar_test::BuildProgram(source, variants[0], LIBRARY_PATH), booted, options);
    const velmar_test::ProgramOutcome optimisedOutcome = velmar_test::RunBuilt(optimisedBuild, booted, options);
    const zxrun::RunResult& plain = plainOutcome.run;
    const zxrun::RunResult& optimised = optimisedOutcome.run;
    ProgramTimes times;
    times.name = fs::path(program).parent_path().filename().string() + "/" + program.filename().string();
    if (plain.returned)
        times.differences =
            velmar_test::OutcomeDifferences(plainOutcome, optimisedOutcome, optimisedBuild.assembly.symbols);
    times.returned = plain.returned && optimised.returned;
    times.computeBound = times.returned && plain.Frames() >= kComputeBoundFrames && expect.keys.empty() &&
                         !Pauses(source);
    times.plain = plain.tStates;
    times.optimised = optimised.tStates;
    return times;
}

double Ratio(const ProgramTimes& t) { return static_cast<double>(t.optimised) / static_cast<double>(t.plain); }

}  // namespace

int main(int argc, char** argv) {
    const bool checkBudgets = argc == 2 && !std::strcmp(argv[1], "--budgets");
    if (argc > 2 || (argc == 2 && !checkBudgets)) {
        std::cerr << "usage: program_speed [--budgets]\n";
        return 64;
    }
    try {
        const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
        std::vector<std::string> missed, faults;
        double logSum = 0;
        int computeBound = 0;
        std::printf("| program | plain T-states | -O T-states | -O / plain | compute-bound |\n|---|---|---|---|---|\n");
        for (const fs::path& program : Programs()) {
            const ProgramTimes t = Time(program, booted);
            if (!t.differences.empty()) faults.push_back(t.name + " -O differs from plain:\n" + t.differences);
            if (!t.returned) {
                std::printf("| %s | did not return | | | |\n", t.name.c_str());
                continue;
            }
            std::printf("| %s | %llu | %llu | %.3f | %s |\n", t.name.c_str(), static_cast<unsigned long long>(t.plain),
                        static_cast<unsigned long long>(t.optimised), Ratio(t), t.computeBound ? "yes" : "");
            if (t.optimised > t.plain) missed.push_back(t.name + ": -O is slower than plain");
            if (t.computeBound) logSum += std::log(Ratio(t)), ++computeBound;
        }
        const double mean = computeBound ? std::exp(logSum / computeBound) : 1.0;
        std::printf("\ncompute-bound programs: %d, geometric mean of -O / plain: %.3f (budget %.2f)\n",
                    computeBound, mean, kMostComputeBoundMean);
        std::fflush(stdout);
        if (computeBound > 0 && mean > kMostComputeBoundMean) missed.push_back("the compute-bound mean");
        for (const std::string& fault : faults) std::cerr << fault;
        if (checkBudgets)
            for (const std::string& line : missed) std::cerr << "budget missed: " << line << "\n";
        return faults.empty() && (!checkBudgets || missed.empty()) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "program_speed: " << error.what() << "\n";
        return 2;
    }
}
