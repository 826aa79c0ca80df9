// add_string over every combination of old length, source length and capacity that
// matters (empty, one, around a 16-character LDI block, full), appending to another string
// and to the destination itself, checked byte by byte on the emulated Spectrum.
#include "tests/runtime/library_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// With toItself, the destination is appended to itself, so the source length is oldLength and
// sourceLength stays 0.
struct AppendCase {
    int oldLength, sourceLength, capacity;
    bool toItself;

    // Nothing is appended when the old length already exceeds the capacity. Otherwise the source
    // is cut to the room that is left: old length 15, source 40 and capacity 40 append min(40, 25)
    // = 25.
    int Appended() const {
        int source = toItself ? oldLength : sourceLength;
        return oldLength > capacity ? 0 : std::min(source, capacity - oldLength);
    }
};

// Each old length and capacity pair gets one self-append plus one case for each source length,
// which makes 11 × 8 × 9 = 792 cases.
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

// Each record holds six bytes in this order: old length, source length, capacity, expected
// appended count, expected new length and the self flag. This matches the record size of 6 passed
// to RunLibraryCheck.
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
    velmar_test::LibraryCheck check =
        velmar_test::RunLibraryCheck("add_string_check.asm", "_add_string", CaseTable(cases), 6);
    ASSERT_TRUE(check.run.returned);
    EXPECT_TRUE(check.run.brokenRules.empty());
    // failedRecord indexes the same vector the table was written from, so it leads back to the
    // case for the message.
    if (!check.failedRecord) return;
    const AppendCase& c = cases.at(*check.failedRecord);
    ADD_FAILURE() << "old length " << c.oldLength << ", source length "
                  << (c.toItself ? c.oldLength : c.sourceLength) << (c.toItself ? " (itself)" : "")
                  << ", capacity " << c.capacity;
}

}  // namespace
