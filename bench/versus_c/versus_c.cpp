// versus_c [--budgets]: each kernel of kernels/ in the language (plain and -O) and in C
// (SDCC), run on the emulated Spectrum from the call to the return. Prints T-states and code
// bytes side by side; exits 1 when the results in memory differ, and with --budgets also
// naming each kernel that misses a budget: with -O at most 1.25 times SDCC's T-states, at
// most 1.0 times for at least half of the kernels, never slower nor larger than plain.
#include "bench/versus_c/sdcc_build.h"

#include "tape/file_io.h"
#include "tests/support/program_build.h"
#include "tools/zxrun/rom_boot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kMostOverC = 1.25;
constexpr double kMostOverCForHalf = 1.0;
const zxrun::RunOptions kRunOptions{{}, 5000};

struct Measure {
    uint64_t tStates = 0;
    int codeBytes = 0;
};

struct KernelResult {
    std::string name;
    Measure plain, optimised, c;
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
KernelResult RunKernel(const fs::path& prg, const zxrun::MachineState& booted,
                       std::vector<std::string>& faults) {
    const std::string source = tape::ReadFileBytes(prg);
    const std::string name = prg.stem().string();
    KernelResult result{name, {}, {}, {}};
    const auto& variants = velmar_test::BuildVariants();
    velmar_test::BuiltProgram plain = velmar_test::BuildProgram(source, variants[0], LIBRARY_PATH);
    velmar_test::BuiltProgram optimised = velmar_test::BuildProgram(source, variants[1], LIBRARY_PATH);
    bench::CProgram c = bench::BuildWithSdcc(fs::path(prg).replace_extension(".c"), CRT0_PATH);
    const zxrun::RunResult plainRun = velmar_test::RunBuilt(plain, booted, kRunOptions).run;
    const zxrun::RunResult optimisedRun = velmar_test::RunBuilt(optimised, booted, kRunOptions).run;
    const zxrun::RunResult cRun = zxrun::RunProgram(booted, c.code, kRunOptions);
    if (!plainRun.returned || !optimisedRun.returned || !cRun.returned)
        faults.push_back(name + ": a build did not return");
    result.plain = {plainRun.tStates, plain.codeBytes};
    result.optimised = {optimisedRun.tStates, optimised.codeBytes};
    result.c = {cRun.tStates, c.kernelBytes};
    for (const std::string& variable : ComparedNames(source)) {
        const std::string label = "_" + variable;
        const auto plainAt = tape::FindSymbol(plain.assembly.symbols, label);
        const auto optimisedAt = tape::FindSymbol(optimised.assembly.symbols, label);
        const auto cAt = tape::FindSymbol(c.symbols, label);
        if (!plainAt || !optimisedAt || !cAt) {
            faults.push_back(name + ": no variable " + variable + " in every build");
            continue;
        }
        const uint16_t size = VariableSize(plain, *plainAt);
        const std::string expected = Bytes(plainRun.memory, *plainAt, size);
        if (Bytes(optimisedRun.memory, *optimisedAt, size) != expected)
            faults.push_back(name + ": " + variable + " differs between plain and -O");
        if (Bytes(cRun.memory, *cAt, size) != expected)
            faults.push_back(name + ": " + variable + " differs between plain and C");
    }
    return result;
}

double Ratio(uint64_t a, uint64_t b) { return static_cast<double>(a) / static_cast<double>(b); }

void PrintTable(const std::vector<KernelResult>& results) {
    std::printf("| kernel | plain T-states | -O T-states | SDCC T-states | plain / SDCC | -O / SDCC | "
                "code bytes plain / -O / SDCC |\n|---|---|---|---|---|---|---|\n");
    for (const KernelResult& k : results)
        std::printf("| %s | %llu | %llu | %llu | %.2f | %.2f | %d / %d / %d |\n", k.name.c_str(),
                    static_cast<unsigned long long>(k.plain.tStates),
                    static_cast<unsigned long long>(k.optimised.tStates),
                    static_cast<unsigned long long>(k.c.tStates), Ratio(k.plain.tStates, k.c.tStates),
                    Ratio(k.optimised.tStates, k.c.tStates), k.plain.codeBytes, k.optimised.codeBytes,
                    k.c.codeBytes);
}

std::vector<std::string> MissedBudgets(const std::vector<KernelResult>& results) {
    std::vector<std::string> missed;
    size_t withinC = 0;
    for (const KernelResult& k : results) {
        const double overC = Ratio(k.optimised.tStates, k.c.tStates);
        if (overC <= kMostOverCForHalf) ++withinC;
        if (overC > kMostOverC)
            missed.push_back(k.name + ": -O takes " + std::to_string(overC) + " times SDCC's T-states");
        if (k.optimised.tStates > k.plain.tStates) missed.push_back(k.name + ": -O is slower than plain");
        if (k.optimised.codeBytes > k.plain.codeBytes) missed.push_back(k.name + ": -O is larger than plain");
    }
    if (2 * withinC < results.size())
        missed.push_back("only " + std::to_string(withinC) + " of " + std::to_string(results.size()) +
                         " kernels take at most SDCC's T-states with -O");
    return missed;
}

}  // namespace

int main(int argc, char** argv) {
    const bool checkBudgets = argc == 2 && !std::strcmp(argv[1], "--budgets");
    if (argc > 2 || (argc == 2 && !checkBudgets)) {
        std::cerr << "usage: versus_c [--budgets]\n";
        return 64;
    }
    try {
        const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
        std::vector<fs::path> kernels;
        for (const auto& entry : fs::directory_iterator(KERNELS_DIR))
            if (entry.path().extension() == ".prg") kernels.push_back(entry.path());
        std::sort(kernels.begin(), kernels.end());
        std::vector<std::string> faults;
        std::vector<KernelResult> results;
        for (const fs::path& kernel : kernels) results.push_back(RunKernel(kernel, booted, faults));
        PrintTable(results);
        std::fflush(stdout);
        if (checkBudgets)
            for (const std::string& missed : MissedBudgets(results)) faults.push_back("budget missed: " + missed);
        for (const std::string& fault : faults) std::cerr << fault << "\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "versus_c: " << error.what() << "\n";
        return 2;
    }
}
