// add_string over every combination of old length, source length and capacity that
// matters (empty, one, around a 16-character LDI block, full), appending to another string
// and to the destination itself, checked byte by byte on the emulated Spectrum.
#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tests/support/temp_folder.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zxrun;

struct AppendCase {
    int oldLength, sourceLength, capacity;
    bool toItself;

    int Appended() const {
        int source = toItself ? oldLength : sourceLength;
        return oldLength > capacity ? 0 : std::min(source, capacity - oldLength);
    }
};

std::vector<AppendCase> Cases() {
    const int lengths[] = {0, 1, 5, 15, 16, 17, 39, 40, 200, 254, 255};
    const int sources[] = {0, 1, 15, 16, 17, 32, 40, 255};
    const int capacities[] = {0, 1, 5, 16, 40, 200, 254, 255};
    std::vector<AppendCase> cases;
    for (int oldLength : lengths)
        for (int capacity : capacities) {
            cases.push_back({oldLength, 0, capacity, true});
            for (int sourceLength : sources)
                cases.push_back({oldLength, sourceLength, capacity, false});
        }
    return cases;
}

// The library's section: from its marker line to the next marker.
std::string LibrarySection(const std::string& library, const std::string& name) {
    size_t start = library.find("; ===== " + name + " ");
    size_t end = library.find("\n; ===== ", start + 1);
    return library.substr(start, end - start + 1);
}

std::string CaseTable(const std::vector<AppendCase>& cases) {
    std::ostringstream table;
    table << "case_count\n        defw " << cases.size() << "\ncases\n";
    for (const AppendCase& c : cases)
        table << "        defb " << c.oldLength << "," << c.sourceLength << "," << c.capacity
              << "," << c.Appended() << "," << c.oldLength + c.Appended() << ","
              << int(c.toItself) << "\n";
    return table.str();
}

TEST(AddString, AppendsWhatFitsAndWritesNothingBeyond) {
    std::vector<AppendCase> cases = Cases();
    velmar_test::TempFolder folder;
    tape::WriteFileBytes("check.asm",
                         tape::ReadFileBytes(CHECKER_DIR "/add_string_check.asm") +
                             LibrarySection(tape::ReadFileBytes(LIBRARY_PATH), "_add_string") +
                             CaseTable(cases));
    tape::Assembly assembly = tape::Assemble("check.asm");
    RunResult run = RunProgram(BootRom(kDefaultRomPath), assembly.code, {{}, 1000});
    ASSERT_TRUE(run.returned);
    EXPECT_TRUE(run.brokenRules.empty());
    if (run.memory[*tape::FindSymbol(assembly.symbols, "passed")] == 1) return;
    uint16_t failed = ReadWord(run.memory, *tape::FindSymbol(assembly.symbols, "failed_case"));
    const AppendCase& c = cases.at((failed - *tape::FindSymbol(assembly.symbols, "cases")) / 6);
    ADD_FAILURE() << "old length " << c.oldLength << ", source length "
                  << (c.toItself ? c.oldLength : c.sourceLength) << (c.toItself ? " (itself)" : "")
                  << ", capacity " << c.capacity;
}

}  // namespace
