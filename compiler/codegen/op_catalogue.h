// The emitter's catalogue as data: for each operation code its lines, the library sections
// they call, and the registers and flags they use.
#pragma once

#include <cstdint>
#include <vector>

#include "compiler/codegen/library_sections.h"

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
    opReadValue = 55, opPushString = 56, opCompareString = 57, opVectorAddressWord = 58,
    opVectorAddressByte = 59, opLoopLabel = 60, opCheckIndex = 61, opCheckStack = 62,
    opSaveProgramStack = 63, opWhileLabel = 64, opPeek = 65, opPeekAt = 66, opDpeek = 67,
    opDpeekAt = 68, opPokeAt = 69, opDpokeAt = 70, opPopAddress = 71, opAsmLine = 72,
    opAddressedElementOffset = 73, opTestValue = 74, opLoadRefWord = 75, opLoadRefByte = 76,
    opStoreRefWord = 77, opStoreRefByte = 78, opCallFunction = 79, opSaveWord = 80,
    opSaveWordKeepingHL = 81, opSaveByte = 82, opRestoreWord = 83, opRestoreByte = 84,
    opStackAddress = 85, opTakeWord = 86, opTakeByte = 87, opDropWord = 88,
    opInkey = 89, opKeyDown = 90, opRandom = 91, opRandomize = 92, opBeep = 93, opPlot = 94,
    opUnplot = 95, opPoint = 96, opLine = 97, opSaveBlock = 98, opRestoreBlock = 99,
    opCopyFromStack = 100, opDropBytes = 101, opStringChar = 102, opStringCharConst = 103,
    opLoadStringAddress = 104, opPopStringAddress = 105, opStringCharAddress = 106,
    opCheckCharIndex = 107, opStringLength = 108, opCharToString = 109, opNumberToString = 110,
    opStringPart = 111, opAppendPart = 112, opFindString = 113, opValString = 114,
    opLoadValOk = 115, opPrintPadded = 116,
};
constexpr int kOpCount = opPrintPadded + 1;  // checked against the catalogue's rows

// Registers and flags as the catalogue's columns name them, one bit each.
using RegisterSet = uint32_t;
enum : RegisterSet {
    kRegA = 1 << 0, kRegB = 1 << 1, kRegC = 1 << 2, kRegD = 1 << 3, kRegE = 1 << 4,
    kRegH = 1 << 5, kRegL = 1 << 6,
    kFlagCarry = 1 << 7, kFlagZero = 1 << 8,
    kFlagsOther = 1 << 9,  // sign, parity/overflow, half carry and subtract
    kStack = 1 << 10,      // SP and the words on the stack
    kRegBC = kRegB | kRegC, kRegDE = kRegD | kRegE, kRegHL = kRegH | kRegL,
    kFlags = kFlagCarry | kFlagZero | kFlagsOther,
    kEveryRegister = kRegA | kRegBC | kRegDE | kRegHL | kFlags,  // all but the stack
};

// What a row's lines do to the registers and flags, taken together: Reads, whose values on
// entry matter; Writes, which hold a value of the row's on exit; Undefined, which the row
// (or a routine it calls) changes to no value anyone may use. Everything else keeps its value.
struct RegisterUse {
    RegisterSet Reads = 0;
    RegisterSet Writes = 0;
    RegisterSet Undefined = 0;
};

// Placeholders in a line: {text} the text argument, {number} the number argument,
// {target} the current StringTarget.
struct OpTemplate {
    std::vector<const char*> Lines;
    std::vector<LibrarySection> Sections;  // to mark as used
    RegisterUse Registers;
    // Its lines jump by fixed offsets ($+9, $-15): they must stay exactly as written and in
    // one piece, and no rewrite may reach across them.
    bool Barrier = false;
};

// The row of `op`, for its columns; a code without a row has an empty one.
const OpTemplate& CatalogueRow(uint8_t op);

// The template of `op`, or nullptr for codes that write nothing (and for opLoadVar,
// opStoreVar and opLabel, whose lines the emitter chooses itself).
const OpTemplate* FindOpTemplate(uint8_t op);

// The byte (Size 1) and word (Size 2) forms of the variable load and store.
extern const OpTemplate kLoadVarByte, kLoadVarWord, kStoreVarByte, kStoreVarWord;

}  // namespace velmar
