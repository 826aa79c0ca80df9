// A WHILE loop whose test ends in its only jump gets a copy of the test behind the body,
// which jumps back to the body while the condition holds: one jump less each pass, and
// the test's loads follow the body's stores.
#pragma once

#include <string>
#include <vector>

#include "compiler/optimiser/asm_line.h"
#include "compiler/optimiser/known_values.h"

namespace velmar {

// The rules and known values over one run; `endsRun` as RunPeephole takes it.
void OptimiseRun(std::vector<AsmLine>& run, bool endsRun, const WideVariables& wide);

// `run` is a loop's head label and its test, optimised. True when the test may follow the
// body as well: short straight code whose one jump, its last line, is conditional.
bool TestMayFollowBody(const std::vector<AsmLine>& run);

// The label that the copied test jumps back to, placed before the body of the loop whose
// head label is `head`: a label of the loop's own, as a pass makes one.
AsmLine BodyLabel(const AsmLine& head);

// `lines` run from the loop's head label, lines[head], to its closing "jp HEAD", the last
// line; lines[body] is its BodyLabel, which the test (TestMayFollowBody) ends before; the
// loop's exit label comes next. Rewrites them and returns true when the test's jump leads
// out of the loop.
bool CopyTestBehindBody(std::vector<AsmLine>& lines, size_t head, size_t body,
                        const WideVariables& wide);

// Once nothing rewrites `lines` any more (the stage passes them on): what HL and DE hold
// where both ways into the body label `body` meet, the head's test falling through and the
// copied test jumping back, is known at the label, and the body's first run may take it.
// The body's reloads are dropped only when, after dropping them, both ways still bring it.
void JoinAtBodyLabel(std::vector<AsmLine>& lines, std::string_view body, const WideVariables& wide);

}  // namespace velmar
