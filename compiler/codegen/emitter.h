// The Z80 instruction emitter: every line of generated code is one of the catalogue's
// operations, written with EmitOp, which also marks the library sections the lines call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/tables/compiler_state.h"

namespace velmar {

enum OpCode : uint8_t {
    opCall = 0, opReturn = 1, opLoadZero = 2, opLoadConst = 4, opLoadVar = 5,
    opLoadAddress = 6, opLoadByteIndirect = 7, opLoadWordIndirect = 8,
    opRowOffsetByte = 9, opElementAddressByte = 10, opRowOffsetWord = 11,
    opElementAddressWord = 12, opStringElementAddress = 13, opPush = 14, opAdd = 15,
    opPopSub = 16, opMultiply = 17, opDivide = 18, opModulo = 19, opStoreVar = 20,
    opAppendString = 21, opClearString = 22, opStoreByteIndirect = 23,
    opStoreWordIndirect = 24, opIncConst = 25, opLabel = 26, opJump = 27, opIfJumpTo = 28,
    opIfNotJumpTo = 29, opProgramName = 30, opReturnMain = 31, opLogical = 32,
    opLogicalNot = 33, opGreater = 34, opPrintNumber = 37, opNewLine = 38,
    opPrintString = 39, opSetColumn = 40, opSetRow = 41, opClearScreen = 42,
    opSetAttribute = 43, opSetBorder = 44, opReadString = 45, opReadNumber = 46,
    opPause = 47, opWindowColumn = 48, opWindowRow = 49, opWindowWidth = 50,
    opWindowHeight = 51, opWindow = 52, opSaveStringTarget = 53, opRestoreStringTarget = 54,
    opReadValue = 55, opCheckIndex = 58, opCheckStack = 59, opSaveProgramStack = 60,
};

// Generated code goes to OutputFile, or into state.HeldCode while that is set.
inline void WriteCode(CompilerState& state, std::string_view code) {
    if (state.HeldCode)
        state.HeldCode->Pending += code;
    else
        state.Files.OutputFile.Write(code);
}

void EmitText(CompilerState& state, const std::string& text);
void EmitLine(CompilerState& state, const std::string& text);
void EmitOp(CompilerState& state, uint8_t op, int32_t number = 0, const std::string& text = "");

}  // namespace velmar
