// differential_run COUNT [FIRST_SEED] [FOLDER]: compares the builds of COUNT generated
// programs, seeds FIRST_SEED (default 1) on. Each program whose builds differ is saved in
// FOLDER (default "differences") as seed_N.prg with the differences in seed_N.txt.
// Exits 1 when any program differed. differential_run --print SEED writes one program.
#include "tape/file_io.h"
#include "tests/differential/build_comparison.h"
#include "tests/differential/program_generator.h"
#include "tools/zxrun/rom_boot.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--print") {
        std::cout << differential::GenerateProgram(std::stoul(argv[2]));
        return 0;
    }
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: differential_run COUNT [FIRST_SEED] [FOLDER]\n";
        return 64;
    }
    try {
        const uint32_t count = std::stoul(argv[1]);
        const uint32_t first = argc > 2 ? std::stoul(argv[2]) : 1;
        const std::filesystem::path folder = std::filesystem::absolute(argc > 3 ? argv[3] : "differences");
        const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
        const differential::ComparisonTools tools{booted, LIBRARY_PATH};
        uint32_t differing = 0;
        for (uint32_t seed = first; seed < first + count; ++seed) {
            const std::string source = differential::GenerateProgram(seed);
            const std::string differences = differential::CompareBuilds(source, tools);
            if (differences.empty()) continue;
            ++differing;
            std::filesystem::create_directories(folder);
            const std::string stem = (folder / ("seed_" + std::to_string(seed))).string();
            tape::WriteFileBytes(stem + ".prg", source);
            tape::WriteFileBytes(stem + ".txt", differences);
            std::cout << "seed " << seed << " differs (" << stem << ".prg):\n" << differences << std::flush;
        }
        std::cout << count << " programs from seed " << first << ": " << differing << " with differences\n";
        return differing == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "differential_run: " << error.what() << "\n";
        return 2;
    }
}
