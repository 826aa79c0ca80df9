// versus_c [--budgets] [--strongest]: each kernel of kernels/, fresh/ and calls/ in the language (plain
// and -O) and in C (SDCC with --opt-code-speed; with --strongest also with its strongest
// allocator, which takes SDCC half a minute), run on the emulated Spectrum from the call to
// the return. Prints T-states and code bytes side by side;
// exits 1 when the results in memory differ, and with --budgets also naming each kernel that
// misses a budget: with -O never slower nor larger than plain, and for kernels/ at most 1.25
// times SDCC's T-states, at most 1.0 times for at least half of them. The kernels of fresh/
// were written as a new user would write them, not for the optimiser; the table states how
// far they are from the targets set for them (at most 1.0 of SDCC's T-states each, 0.85 in
// the geometric mean, code bytes at most SDCC's on half of them). The kernels of calls/ call
// procedures and functions, recursive and not; their targets are stated the same way.
#include "bench/versus_c/sdcc_build.h"

#include "tape/file_io.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/rom_boot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kMostOverC = 1.25;
constexpr double kMostOverCForHalf = 1.0;
constexpr double kFreshMostOverC = 1.0;
constexpr double kFreshMostMean = 0.85;
constexpr double kCallsMostOverC = 1.0;
constexpr double kPlainCallMostOverC = 0.8;  // the call of a routine that is not recursive
const char kPlainCallKernel[] = "call_procedure";
const zxrun::RunOptions kRunOptions{{}, 5000};

struct Measure {
    uint64_t tStates = 0;
    int codeBytes = 0;
};

struct KernelResult {
    std::string name;
    Measure plain, optimised, c;
    std::optional<Measure> cStrongest;  // with --strongest
};

// The names in the source's "{ compare: NAME ... }" comment.
std::vector<std::string> ComparedNames(const std::string& source) {
    std::smatch match;
    if (!std::regex_search(source, match, std::regex(R"(\{\s*compare:([^}]*)\})")))
        throw std::runtime_error("no { compare: ... } comment");
    std::istringstream names(match[1].str());
    std::vector<std::string> list;
    for (std::string name; names >> name;) list.push_back(name);
    return list;
}

// A variable's bytes reach up to the next label of the variable area.
uint16_t VariableSize(const velmar_test::BuiltProgram& built, uint16_t address) {
    uint16_t end = built.variablesEnd;
    for (const auto& [label, at] : built.assembly.symbols)
        if (at > address && at < end) end = at;
    return end - address;
}

std::string Bytes(const zxrun::Memory& memory, uint16_t address, uint16_t size) {
    return std::string(memory.begin() + address, memory.begin() + address + size);
}

// Builds and runs one kernel both ways; a mismatch of results goes to `faults`.
KernelResult RunKernel(const fs::path& prg, const zxrun::MachineState& booted, bool strongest,
                       std::vector<std::string>& faults) {
    const std::string source = tape::ReadFileBytes(prg);
    const std::string name = prg.stem().string();
    KernelResult result{name, {}, {}, {}, {}};
    const auto& variants = velmar_test::BuildVariants();
    velmar_test::BuiltProgram plain = velmar_test::BuildProgram(source, variants[0], LIBRARY_PATH);
    velmar_test::BuiltProgram optimised = velmar_test::BuildProgram(source, variants[1], LIBRARY_PATH);
    const fs::path cFile = fs::path(prg).replace_extension(".c");
    struct Build {
        std::string what;
        tape::Symbols symbols;
        zxrun::RunResult run;
    };
    std::vector<Build> others;
    others.push_back({"-O", optimised.assembly.symbols, velmar_test::RunBuilt(optimised, booted, kRunOptions).run});
    const auto addC = [&](const char* what, bench::SdccEffort effort) {
        bench::CProgram c = bench::BuildWithSdcc(cFile, CRT0_PATH, effort);
        others.push_back({what, c.symbols, zxrun::RunProgram(booted, c.code, kRunOptions)});
        return Measure{others.back().run.tStates, c.kernelBytes};
    };
    result.c = addC("C", bench::SdccEffort::kSpeed);
    if (strongest) result.cStrongest = addC("C (strongest)", bench::SdccEffort::kStrongest);
    const zxrun::RunResult plainRun = velmar_test::RunBuilt(plain, booted, kRunOptions).run;
    result.plain = {plainRun.tStates, plain.codeBytes};
    result.optimised = {others[0].run.tStates, optimised.codeBytes};
    if (!plainRun.returned) faults.push_back(name + ": the plain build did not return");
    for (const Build& other : others)
        if (!other.run.returned) faults.push_back(name + ": the " + other.what + " build did not return");
    for (const std::string& variable : ComparedNames(source)) {
        const std::string label = "_" + variable;
        const auto plainAt = tape::FindSymbol(plain.assembly.symbols, label);
        if (!plainAt) {
            faults.push_back(name + ": no variable " + variable + " in the plain build");
            continue;
        }
        const uint16_t size = VariableSize(plain, *plainAt);
        const std::string expected = Bytes(plainRun.memory, *plainAt, size);
        for (const Build& other : others) {
            const auto at = tape::FindSymbol(other.symbols, label);
            if (!at)
                faults.push_back(name + ": no variable " + variable + " in the " + other.what + " build");
            else if (Bytes(other.run.memory, *at, size) != expected)
                faults.push_back(name + ": " + variable + " differs between plain and " + other.what);
        }
    }
    return result;
}

double Ratio(uint64_t a, uint64_t b) { return static_cast<double>(a) / static_cast<double>(b); }

double GeometricMean(const std::vector<KernelResult>& results, double (*ratio)(const KernelResult&)) {
    double logs = 0;
    for (const KernelResult& k : results) logs += std::log(ratio(k));
    return results.empty() ? 1 : std::exp(logs / static_cast<double>(results.size()));
}

double OverC(const KernelResult& k) { return Ratio(k.optimised.tStates, k.c.tStates); }
// A figure of the strongest SDCC as a table cell, "-" without --strongest.
std::string StrongestCell(bool measured, const char* format, double value) {
    if (!measured) return "-";
    char cell[32];
    std::snprintf(cell, sizeof cell, format, value);
    return cell;
}
double PlainOverC(const KernelResult& k) { return Ratio(k.plain.tStates, k.c.tStates); }

void PrintTable(const char* title, const std::vector<KernelResult>& results) {
    std::printf("%s\n\n| kernel | plain T-states | -O T-states | SDCC T-states | SDCC strongest T-states | "
                "plain / SDCC | -O / SDCC | -O / SDCC strongest | code bytes plain / -O / SDCC / SDCC strongest |\n"
                "|---|---|---|---|---|---|---|---|---|\n", title);
    const bool strongest = !results.empty() && results.front().cStrongest;
    double strongestLogs = 0;
    for (const KernelResult& k : results) {
        const double overStrongest = k.cStrongest ? Ratio(k.optimised.tStates, k.cStrongest->tStates) : 1;
        strongestLogs += std::log(overStrongest);
        std::printf("| %s | %llu | %llu | %llu | %s | %.2f | %.2f | %s | %d / %d / %d / %s |\n", k.name.c_str(),
                    static_cast<unsigned long long>(k.plain.tStates),
                    static_cast<unsigned long long>(k.optimised.tStates),
                    static_cast<unsigned long long>(k.c.tStates),
                    StrongestCell(strongest, "%.0f", strongest ? k.cStrongest->tStates : 0).c_str(),
                    PlainOverC(k), OverC(k), StrongestCell(strongest, "%.2f", overStrongest).c_str(),
                    k.plain.codeBytes, k.optimised.codeBytes, k.c.codeBytes,
                    StrongestCell(strongest, "%.0f", strongest ? k.cStrongest->codeBytes : 0).c_str());
    }
    std::printf("| geometric mean | | | | | %.2f | %.2f | %s | |\n\n", GeometricMean(results, PlainOverC),
                GeometricMean(results, OverC),
                StrongestCell(strongest, "%.2f", std::exp(strongestLogs / results.size())).c_str());
}

// Budgets that hold for every kernel: -O never slower nor larger than plain.
void MissedAgainstPlain(const std::vector<KernelResult>& results, std::vector<std::string>& missed) {
    for (const KernelResult& k : results) {
        if (k.optimised.tStates > k.plain.tStates) missed.push_back(k.name + ": -O is slower than plain");
        if (k.optimised.codeBytes > k.plain.codeBytes) missed.push_back(k.name + ": -O is larger than plain");
    }
}

std::vector<std::string> MissedBudgets(const std::vector<KernelResult>& results) {
    std::vector<std::string> missed;
    size_t withinC = 0;
    for (const KernelResult& k : results) {
        if (OverC(k) <= kMostOverCForHalf) ++withinC;
        if (OverC(k) > kMostOverC)
            missed.push_back(k.name + ": -O takes " + std::to_string(OverC(k)) + " times SDCC's T-states");
    }
    if (2 * withinC < results.size())
        missed.push_back("only " + std::to_string(withinC) + " of " + std::to_string(results.size()) +
                         " kernels take at most SDCC's T-states with -O");
    MissedAgainstPlain(results, missed);
    return missed;
}

// How far the kernels of calls/ are from their targets: with -O none slower than SDCC, the
// call of a procedure that is not recursive (its parameters and local at fixed addresses) at
// most 0.8 of SDCC's T-states.
std::vector<std::string> MissedCallTargets(const std::vector<KernelResult>& results) {
    std::vector<std::string> missed;
    for (const KernelResult& k : results) {
        const double most = k.name == kPlainCallKernel ? kPlainCallMostOverC : kCallsMostOverC;
        if (OverC(k) > most)
            missed.push_back(k.name + ": -O takes " + std::to_string(OverC(k)) + " times SDCC's T-states");
    }
    return missed;
}

// How far the fresh kernels are from their targets, one line each target missed.
std::vector<std::string> MissedTargets(const std::vector<KernelResult>& results) {
    std::vector<std::string> missed;
    size_t withinBytes = 0;
    for (const KernelResult& k : results) {
        if (k.optimised.codeBytes <= k.c.codeBytes) ++withinBytes;
        if (OverC(k) > kFreshMostOverC)
            missed.push_back(k.name + ": -O takes " + std::to_string(OverC(k)) + " times SDCC's T-states");
    }
    const double mean = GeometricMean(results, OverC);
    if (mean > kFreshMostMean)
        missed.push_back("the geometric mean of -O / SDCC is " + std::to_string(mean));
    if (2 * withinBytes < results.size())
        missed.push_back("only " + std::to_string(withinBytes) + " of " + std::to_string(results.size()) +
                         " kernels are at most SDCC's code bytes with -O");
    return missed;
}

std::vector<KernelResult> RunKernels(const char* folder, const zxrun::MachineState& booted, bool strongest,
                                     std::vector<std::string>& faults) {
    std::vector<fs::path> kernels;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".prg") kernels.push_back(entry.path());
    std::sort(kernels.begin(), kernels.end());
    std::vector<KernelResult> results;
    for (const fs::path& kernel : kernels) results.push_back(RunKernel(kernel, booted, strongest, faults));
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    bool checkBudgets = false, strongest = false;
    for (int i = 1; i < argc; ++i) {
        bool& option = !std::strcmp(argv[i], "--budgets") ? checkBudgets : strongest;
        if ((&option == &strongest && std::strcmp(argv[i], "--strongest")) || option) {
            std::cerr << "usage: versus_c [--budgets] [--strongest]\n";
            return 64;
        }
        option = true;
    }
    try {
        const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
        std::vector<std::string> faults;
        const std::vector<KernelResult> kernels = RunKernels(KERNELS_DIR, booted, strongest, faults);
        const std::vector<KernelResult> fresh = RunKernels(FRESH_DIR, booted, strongest, faults);
        const std::vector<KernelResult> calls = RunKernels(CALLS_DIR, booted, strongest, faults);
        PrintTable("kernels/", kernels);
        PrintTable("fresh/", fresh);
        PrintTable("calls/", calls);
        for (const std::string& missed : MissedTargets(fresh)) std::printf("fresh/ target missed: %s\n", missed.c_str());
        for (const std::string& missed : MissedCallTargets(calls)) std::printf("calls/ target missed: %s\n", missed.c_str());
        std::fflush(stdout);
        if (checkBudgets) {
            std::vector<std::string> missed = MissedBudgets(kernels);
            MissedAgainstPlain(fresh, missed);
            MissedAgainstPlain(calls, missed);
            for (const std::string& each : missed) faults.push_back("budget missed: " + each);
        }
        for (const std::string& fault : faults) std::cerr << fault << "\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "versus_c: " << error.what() << "\n";
        return 2;
    }
}
