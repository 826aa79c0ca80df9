/*
 * Names each pooled literal after its row as _STR<n>, draws L-labels from a 16-bit counter, and
 * formats numbers in decimal.
 */
#include "compiler/tables/string_pool.h"

#include "compiler/reader/error_report.h"

namespace velmar {

std::string AddStringConst(CompilerState& state, const std::string& text) {
    if (text.size() > StringConstPool::kMaxLength) AbortCompile(state, "String constant too long");
    // The name is taken before Add, so the first literal is _STR0.
    std::string name = "_STR" + DecimalText(state.StringCount());
    state.StringConsts.Add(text);
    return name;
}

std::string NewLabel(CompilerState& state) {
    if (state.LabelCountWrapped) AbortCompile(state, "Too many labels");
    std::string label = "L" + DecimalText(state.LabelCount);
    // After L65535 the counter wraps to 0; the flag makes the next call abort instead of giving L0
    // again.
    if (++state.LabelCount == 0) state.LabelCountWrapped = true;
    return label;
}

std::string DecimalText(int32_t value) { return std::to_string(value); }

}  // namespace velmar
