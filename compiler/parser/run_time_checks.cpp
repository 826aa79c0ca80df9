// The checks of a --checks build: each array index against its bound, each string element
// written without an index against its array, each index of a string's character against
// its length, and the room left for the stack wherever a block starts to run. A failed
// check stops the program with the source line it names.
#include <algorithm>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

// The bytes above the data that the library's routines may take for their own calls and
// pushes, at the deepest point of any block.
constexpr int kLibraryRoom = 128;
constexpr int kReturnAddress = 2;
const char kAddressedElement[] = "addr_array_string";  // the string element addressed last

// A source longer than 65535 lines shows its line modulo 65536.
uint16_t LineNumber(int64_t line) { return static_cast<uint16_t>(line); }

std::string RoomLabel(const std::string& block) { return "Room" + block; }

// SP must stay `bytes` above the data, and the block's own room above that.
void CheckStack(CompilerState& state, int bytes, const std::string& block, int64_t line) {
    EmitOp(state, opCheckStack, LineNumber(line), DecimalText(bytes) + "+" + RoomLabel(block));
}

}  // namespace

uint16_t StackRoomBytes(const ExpressionStack& expressions) {
    return static_cast<uint16_t>(2 * expressions.DeepestWords);
}

void CheckIndex(CompilerState& state, uint16_t bound, int64_t line) {
    if (!state.Checks) return;
    if (bound == 0) {
        // No index is in range: index 0 fails against a bound of 1.
        EmitOp(state, opLoadZero);
        bound = 1;
    }
    EmitOp(state, opCheckIndex, bound, DecimalText(LineNumber(line)));
}

// Every address a checked build keeps in addr_array_string is the start of an element of
// some string array, or 0 before the first; arrays do not overlap. So an address within the
// first (Dim1 - 1) * Dim2 + 1 bytes of this array starts one of its elements.
void CheckAddressedElement(CompilerState& state, int32_t symbolRow, int64_t line) {
    if (!state.Checks) return;
    const SymbolRec& array = state.Symbols[symbolRow];
    uint32_t starts = array.Dim1 == 0 ? 0 : (array.Dim1 - 1u) * array.Dim2 + 1u;
    if (array.IsRef) {
        // A VAR parameter's cell holds the array's address: 1 + (addr_array_string) - that.
        EmitOp(state, opLoadConst, 1);
        EmitOp(state, opPush);
        EmitOp(state, opDpeekAt, 0, kAddressedElement);
        EmitOp(state, opPush);
        EmitOp(state, opDpeekAt, 0, array.Name);
        EmitOp(state, opPopSub);
        EmitOp(state, opAdd);
    } else {
        EmitOp(state, opAddressedElementOffset, 0, array.Name);
    }
    CheckIndex(state, static_cast<uint16_t>(std::min<uint32_t>(starts, 0xFFFF)), line);
}

void CheckCharIndex(CompilerState& state, int64_t line) {
    if (state.Checks) EmitOp(state, opCheckCharIndex, 0, DecimalText(LineNumber(line)));
}

void CheckStackBeforeCall(CompilerState& state, const std::string& procedure, int64_t line) {
    if (state.Checks) CheckStack(state, kLibraryRoom + kReturnAddress, procedure, line);
}

void StartMainBlock(CompilerState& state, const std::string& block, int64_t line) {
    if (!state.Checks) return;
    EmitOp(state, opSaveProgramStack);
    CheckStack(state, kLibraryRoom, block, line);  // BASIC's call has pushed its return address
}

void KeepStackRoom(CompilerState& state, const std::string& block) {
    if (state.Checks) state.StackRooms.push_back({RoomLabel(block), StackRoomBytes(state.Expressions)});
}

}  // namespace velmar
