// The checks of a --checks build: each array index against its bound, and the room left for
// the stack at each call. A failed check stops the program with the source line it names.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

// The line as a 16-bit operand: a source longer than 65535 lines shows it modulo 65536.
std::string LineOperand(int64_t line) { return DecimalText(static_cast<uint16_t>(line)); }

}  // namespace

void CheckIndex(CompilerState& state, uint16_t bound, int64_t line) {
    if (!state.Checks) return;
    if (bound == 0) {
        // No index is in range: index 0 fails against a bound of 1.
        EmitOp(state, opLoadZero);
        bound = 1;
    }
    EmitOp(state, opCheckIndex, bound, LineOperand(line));
}

void CheckStackBeforeCall(CompilerState& state, int64_t line) {
    if (state.Checks) EmitOp(state, opCheckStack, 0, LineOperand(line));
}

void SaveProgramStack(CompilerState& state) {
    if (state.Checks) EmitOp(state, opSaveProgramStack);
}

}  // namespace velmar
