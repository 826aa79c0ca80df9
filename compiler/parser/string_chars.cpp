// Characters of strings: S[I] and T[J][I] read the code of character I as a number, and
// S[I] := C writes one. Only 1 up to the string's current length is a character: outside
// it a read gives 0 and a write lands in a cell of the library, and --checks stops the
// program instead. An element's address waits on the stack while its index is computed,
// which may address other elements.
#include <optional>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

namespace {

const char kElementOperand[] = "(addr_array_string)";

bool IsElement(const std::string& operand) { return operand == kElementOperand; }

// "[" index "]"; a lone number gives its value, with no code written for it.
std::optional<int32_t> CompileCharIndex(CompilerState& state) {
    ExpectToken(state, tkLBracket);
    std::optional<int32_t> constant = CompileUnlessConstant(state, [&] { CompileIndex(state); });
    ExpectToken(state, tkRBracket);
    return constant;
}

// Before the index: an element's address waits on the stack. After it: DE -> the string,
// and in a checked build the index is checked.
void PushElement(CompilerState& state, const std::string& operand) {
    if (IsElement(operand)) EmitOp(state, opPushString, 0, operand);
    else NoteStringRead(state, operand);
}

void AddressString(CompilerState& state, const std::string& operand, int64_t line) {
    EmitOp(state, IsElement(operand) ? opPopStringAddress : opLoadStringAddress, 0, operand);
    CheckCharIndex(state, line);
}

}  // namespace

void CompileCharRead(CompilerState& state, const std::string& operand) {
    int64_t line = state.ErrorLine;
    PushElement(state, operand);
    std::optional<int32_t> constant = CompileCharIndex(state);
    if (constant && operand[0] != '(' && !state.Checks) {  // at a fixed address
        if (*constant >= 1 && *constant <= 255) EmitOp(state, opStringCharConst, *constant, operand);
        else EmitOp(state, opLoadZero);  // never a character
        return;
    }
    if (constant) EmitOp(state, opLoadConst, *constant);
    AddressString(state, operand, line);
    EmitOp(state, opStringChar);
}

void CompileCharWrite(CompilerState& state, const std::string& operand) {
    int64_t line = state.ErrorLine;
    PushElement(state, operand);
    std::optional<int32_t> constant = CompileCharIndex(state);
    if (constant) EmitOp(state, opLoadConst, *constant);
    AddressString(state, operand, line);
    EmitOp(state, opStringCharAddress);
    ExpectToken(state, tkAssign);
    CompileExpression(state);
    EmitOp(state, opStoreByteIndirect);
}

}  // namespace velmar
