// A small stand-in for "libasm.lib": a marker for each of the compiler's library sections,
// each followed by one line that names its section, so that expected outputs never change
// with the real run-time library.
#pragma once

#include <set>
#include <string>

#include "compiler/codegen/library_sections.h"

namespace velmar_test {

// Section names by row of the library section table (0 = "_all").
std::string SectionName(int row);
constexpr int kSectionCount = velmar::kLibrarySectionCount;

// LF line ends; a comment line before the first marker; markers "; ===== NAME fixture";
// each section's one body line is TAB "body " NAME.
std::string FixtureLibrary();

// The library block the fixture gives when exactly these rows are used (row 0 always is).
std::string FixtureLibraryBlock(const std::set<int>& usedRows);

}  // namespace velmar_test
