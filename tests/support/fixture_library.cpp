/*
 * Builds the fixture library text and the exact block the compiler should copy from it. Both loop
 * over the section table's rows through Section, which writes one row's marker and body line. The
 * library uses LF line ends. The expected block uses CR LF, always keeps the preamble and row 0,
 * keeps other rows only if used, and is bracketed by the compiler's start and end lines.
 */
#include "tests/support/fixture_library.h"

#include "compiler/codegen/library_sections.h"

namespace velmar_test {
namespace {

const char kPreamble[] = "; fixture library: lines before the first marker are always copied";

std::string Section(int row, const char* lineEnd) {
    const std::string name = velmar::kLibrarySectionNames[row];
    return "; ===== " + name + " fixture" + lineEnd + "\tbody " + name + lineEnd;
}

}  // namespace

std::string SectionName(int row) { return velmar::kLibrarySectionNames[row]; }

std::string FixtureLibrary() {
    std::string text = std::string(kPreamble) + "\n";
    for (int row = 0; row < kSectionCount; ++row) text += Section(row, "\n");
    return text;
}

std::string FixtureLibraryBlock(const std::set<int>& usedRows) {
    // The expected block opens with a lone-CR line before its start line, and the preamble gains
    // CR LF where the library had LF.
    std::string block = "\r\r\n; ***** Library Code ***** \r\n" + std::string(kPreamble) + "\r\n";
    for (int row = 0; row < kSectionCount; ++row)
        if (row == 0 || usedRows.count(row)) block += Section(row, "\r\n");
    return block + "\r\r\n; ***** Library Ends *****\r\n";
}

}  // namespace velmar_test
