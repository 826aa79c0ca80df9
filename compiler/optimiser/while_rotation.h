// A WHILE loop whose test ends in its only jump gets a copy of the test behind the body,
// which jumps back to the body while the condition holds: one jump less each pass, and
// the test's loads follow the body's stores.
#pragma once

#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// `lines` run from the loop's head label, lines[head], to its closing "jp HEAD", the last
// line; the loop's exit label comes next. Rewrites them and returns true when the test
// qualifies.
bool CopyTestBehindBody(std::vector<AsmLine>& lines, size_t head);

}  // namespace velmar
