#include "compiler/codegen/op_catalogue.h"

#include <iterator>

namespace velmar {

namespace {

const std::vector<LibrarySection> kPrintStringSections = {
    libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8, libFont64, libTableAddrScr,
    libPutTextVariable};
const std::vector<LibrarySection> kPrintNumberSections = {
    libConvert16BitToString, libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8, libFont64,
    libTableAddrScr, libPutTextVariable, libPutNumberVariable};
const std::vector<LibrarySection> kNewLineSections = {
    libMoveCr64, libCalcAddrScr, libScrollUp8, libTableAddrScr, libPutTextVariable};
const std::vector<LibrarySection> kReadStringSections = {
    libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8, libFont64, libTableAddrScr,
    libPutTextVariable, libPutNumberVariable, libPutStringTemp, libReadStringFromKeyboard};
const std::vector<LibrarySection> kReadNumberSections = {
    libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8, libMulProc, libFont64,
    libTableAddrScr, libPutTextVariable, libPutNumberVariable, libPutStringTemp,
    libReadStringFromKeyboard, libConvertStringTo16Bit, libReturnReadKey};
const std::vector<LibrarySection> kWindowSections = {libPutTextVariable, libWindow};
// A failed check prints its message and the line as WRITE prints a string and a number.
const std::vector<LibrarySection> kCheckSections = {
    libConvert16BitToString, libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8, libFont64,
    libTableAddrScr, libPutTextVariable, libPutNumberVariable, libChecks};

// val_string's section holds val_ok too, and calls convert_string_to_16bit.
const std::vector<LibrarySection> kValSections = {libValString, libConvertStringTo16Bit,
                                                  libPutNumberVariable};
std::vector<LibrarySection> With(std::vector<LibrarySection> sections, LibrarySection more) {
    sections.push_back(more);
    return sections;
}
const std::vector<LibrarySection> kPrintPaddedSections = With(kPrintStringSections, libPrintPadded);

// Columns shared by many rows.
constexpr RegisterUse kLoadsHL = {0, kRegHL, 0};
constexpr RegisterUse kCallsLibrary = {0, 0, kEveryRegister};
constexpr RegisterUse kStoresA = {kRegL, kRegA, 0};  // ld a,l and a store of A
constexpr RegisterUse kIndexedMul = {kRegHL, kRegHL | kRegDE, kRegA | kRegBC | kFlags};
constexpr RegisterUse kTwoOperandCall = {kRegHL | kStack, kRegHL | kRegDE | kStack,
                                         kRegA | kRegBC | kFlags};
constexpr RegisterUse kJumpsOnCarry = {kFlagCarry, 0, 0};
constexpr RegisterUse kJumpsOnZero = {kFlagZero, 0, 0};
constexpr RegisterUse kPixelCall = {kRegHL | kStack, kRegDE | kStack, kRegA | kRegHL | kFlags};

const OpTemplate kCatalogue[] = {
    /* 0 opCall: a procedure takes nothing in registers and keeps nothing */
    {{"call   {text}"}, {}, kCallsLibrary},
    /* 1 opReturn */ {{"ret"}, {}, {kStack, kStack, 0}},
    /* 2 opLoadZero */ {{"ld    hl,0"}, {}, kLoadsHL},
    /* 3 */ {},
    /* 4 opLoadConst */ {{"ld    hl,{number}"}, {}, kLoadsHL},
    /* 5 opLoadVar: by the variable's size; the byte form passes through A */
    {{}, {}, {0, kRegHL, kRegA}},
    /* 6 opLoadAddress */ {{"ld    hl,{text}"}, {}, kLoadsHL},
    /* 7 opLoadByteIndirect */
    {{"pop   hl", "ld    l,(hl)", "ld    h,0"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 8 opLoadWordIndirect */
    {{"pop   hl", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "ex    de,hl"}, {},
     {kStack, kRegHL | kRegDE | kStack, 0}},
    /* 9 opRowOffsetByte */
    {{"dec   hl", "ld    de,{number}", "ld    b,h", "ld    c,l", "call  mul"}, {libMulProc},
     kIndexedMul},
    /* 10 opElementAddressByte */
    {{"dec   hl", "pop   de", "add   hl,de", "ld    de,{text}", "add   hl,de", "push  hl"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kFlagCarry | kFlagsOther}},
    /* 11 opRowOffsetWord */
    {{"dec   hl", "ld    de,{number}*2", "ld    b,h", "ld    c,l", "call  mul"}, {libMulProc},
     kIndexedMul},
    /* 12 opElementAddressWord */
    {{"dec   hl", "sla   l", "rl    h", "pop   de", "add   hl,de", "ld    de,{text}",
      "add   hl,de", "push  hl"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kFlags}},
    /* 13 opStringElementAddress */
    {{"dec   hl", "ld    de,{number}", "ld    b,h", "ld    c,l", "call  mul",
      "ld    de,{text}", "add   hl,de", "ld    (addr_array_string),hl"},
     {libMulProc, libPutAddrArrayString}, kIndexedMul},
    /* 14 opPush */ {{"push  hl"}, {}, {kRegHL | kStack, kStack, 0}},
    /* 15 opAdd */
    {{"pop   de", "add   hl,de"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kFlagCarry | kFlagsOther}},
    /* 16 opPopSub */
    {{"; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub"}, {},
     {kRegA | kRegHL | kStack, kRegHL | kRegDE | kStack, kFlags}},
    /* 17 opMultiply */
    {{"ld    b,h", "ld    c,l", "pop   de", "call  mul"}, {libMulProc}, kTwoOperandCall},
    /* 18 opDivide */
    {{"ld    b,h", "ld    c,l", "pop   de", "call  div"}, {libDivProc}, kTwoOperandCall},
    /* 19 opModulo */
    {{"ld    b,h", "ld    c,l", "pop   de", "call  div", "ex    de,hl"}, {libDivProc},
     kTwoOperandCall},
    /* 20 opStoreVar: by the variable's size; the byte form passes through A */
    {{}, {}, {kRegHL, 0, kRegA}},
    /* 21 opAppendString: {number} is the target's capacity */
    {{"ld    de,{text}", "ld    hl,{target}", "ld    a,{number}", "call  add_string"},
     {libAddString}, kCallsLibrary},
    /* 22 opClearString */ {{"ld    hl,{text}", "ld    (hl),0"}, {}, kLoadsHL},
    /* 23 opStoreByteIndirect */
    {{"pop   de", "ld    a,l", "ld    (de),a"}, {}, {kRegL | kStack, kRegA | kRegDE | kStack, 0}},
    /* 24 opStoreWordIndirect */
    {{"pop   de", "ex    de,hl", "ld    (hl),e", "inc   hl", "ld    (hl),d"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, 0}},
    /* 25 opIncConst */
    {{"; _IncConst", "ld   hl,({text})", "ld   de,{number}", "add  hl,de", "ld   ({text}),hl",
      "; end _IncConst"}, {},
     {0, kRegHL | kRegDE, kFlagCarry | kFlagsOther}},
    /* 26 opLabel: at the start of the line */ {},
    /* 27 opJump */ {{"jp   {text}"}, {}, {}},
    /* 28 opIfJumpTo */ {{"; _IfJumpTo", "jp    c,{text}", "; end _IfJumpTo"}, {}, kJumpsOnCarry},
    /* 29 opIfNotJumpTo */
    {{"; _IfNotJumpTo", "jp    nc,{text}", "; end _IfNotJumpTo"}, {}, kJumpsOnCarry},
    /* 30 */ {},
    /* 31 opReturnMain */ {{"ret"}, {}, {kStack, kStack, 0}},
    /* 32 opLogical */ {{"; _Logical", "jp    z,{text}", "; end _logical"}, {}, kJumpsOnZero},
    /* 33 opLogicalNot */
    {{"; _Logical_Not", "jp    nz,{text}", "; end _Logical_Not"}, {}, kJumpsOnZero},
    /* 34 opGreater: zero set when equal, carry set when the left operand is greater */
    {{"; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater"}, {},
     {kRegA | kRegHL | kStack, kRegHL | kRegDE | kFlagCarry | kFlagZero | kStack, kFlagsOther}},
    /* 35 */ {},
    /* 36 */ {},
    /* 37 opPrintNumber */
    {{"call  convert_16bit_to_string", "ld    hl,string_number", "ld    bc,(col_screen)",
      "call  print64"}, kPrintNumberSections, {kRegHL, 0, kEveryRegister}},
    /* 38 opNewLine */
    {{"ld     a,31", "ld     (col_screen),a", "call   move_cr64"}, kNewLineSections, kCallsLibrary},
    /* 39 opPrintString */
    {{"ld    hl,{text}", "ld    bc,(col_screen)", "call  print64"}, kPrintStringSections, kCallsLibrary},
    /* 40 opSetColumn */
    {{"xor    a", "srl    l", "rla", "ld     (half_tile_screen),a", "ld     a,l",
      "ld     (col_screen),a"}, {libPutTextVariable}, {kRegL, kRegA | kRegL, kFlags}},
    /* 41 opSetRow */ {{"ld     a,l", "ld     (row_screen),a"}, {libPutTextVariable}, kStoresA},
    /* 42 opClearScreen */ {{"call  clrscr"}, {libClrScr}, kCallsLibrary},
    /* 43 opSetAttribute */ {{"ld    a,l", "ld    (attr_screen),a"}, {libPutTextVariable}, kStoresA},
    /* 44 opSetBorder: the ROM keeps the colour for BASIC's lower screen, which must be 0..7 */
    {{"ld    a,l", "and   7", "call  8859"}, {}, {kRegL, 0, kEveryRegister}},
    /* 45 opReadString: at most {number} characters */
    {{"ld    a,{number}", "call  read_key_string_n", "ld    hl,string_temp", "ld    de,{text}",
      "ld    c,(hl)", "ld    b,0", "inc   bc", "ldir"}, kReadStringSections, kCallsLibrary},
    /* 46 opReadNumber: the relative jumps hold only for exactly these instructions */
    {{"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
      "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    a,(number_temp)",
      "ld    ({text}),a"}, kReadNumberSections, kCallsLibrary, true},
    /* 47 opPause */
    {{"call  pause"}, {libPause}, {kRegHL, 0, kRegA | kRegBC | kRegHL | kFlags}},
    /* 48 opWindowColumn */ {{"ld    a,l", "ld    (col_window),a"}, kWindowSections, kStoresA},
    /* 49 opWindowRow */ {{"ld    a,l", "ld    (row_window),a"}, kWindowSections, kStoresA},
    /* 50 opWindowWidth */ {{"ld    a,l", "ld    (width_window),a"}, kWindowSections, kStoresA},
    /* 51 opWindowHeight */ {{"ld    a,l", "ld    (heigth_window),a"}, kWindowSections, kStoresA},
    /* 52 opWindow */ {{"call  window"}, kWindowSections, kCallsLibrary},
    /* 53 opSaveStringTarget */
    {{"ld    hl,(addr_array_string)", "push  hl"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 54 opRestoreStringTarget */
    {{"pop   hl", "ld    (addr_array_string),hl"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 55 opReadValue: the relative jumps as in opReadNumber, each line 3 bytes */
    {{"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
      "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    hl,(number_temp)"},
     kReadNumberSections, {0, kRegHL, kEveryRegister & ~kRegHL}, true},
    /* 56 opPushString: the left operand's address waits while the right one is computed */
    {{"ld    hl,{text}", "push  hl"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 57 opCompareString: HL, zero and carry as opGreater leaves them */
    {{"ld    hl,{text}", "pop   de", "call  compare_string"}, {libAddString},
     {kStack, kRegHL | kFlagCarry | kFlagZero | kStack, kRegA | kRegBC | kRegDE | kFlagsOther}},
    // -O only: an element of a one-dimensional array, without the zero row offset of
    // opElementAddressWord and opElementAddressByte; the first index (1) is folded into the
    // base address.
    /* 58 opVectorAddressWord */
    {{"add   hl,hl", "ld    de,{text}-2", "add   hl,de", "push  hl"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kFlagCarry | kFlagsOther}},
    /* 59 opVectorAddressByte */
    {{"ld    de,{text}-1", "add   hl,de", "push  hl"}, {},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kFlagCarry | kFlagsOther}},
    /* 60 opLoopLabel: -O only, as opLabel; the head of a FOR loop's body, which the loop's
       test behind the body jumps back to. The optimiser may keep the loop variable in BC
       between the two. */
    {},
    /* 61 opCheckIndex: HL = an index, kept; a value outside 1..{number} stops the program with
       line {text}: index - 1 + 65536 - bound carries exactly then. The jump holds only for
       these lines. A bound of 0 is checked as 1 with HL = 0. */
    {{"ld    d,h", "ld    e,l", "dec   hl", "ld    bc,-{number}", "add   hl,bc", "ex    de,hl",
      "jp    nc,$+9", "ld    hl,{text}", "jp    index_out_of_range"},
     kCheckSections, {kRegHL, kRegHL, kRegBC | kRegDE | kFlagCarry | kFlagsOther}, true},
    /* 62 opCheckStack: SP must lie at least {text} bytes above the data's end (128 for the
       library, a call's return address, the room its code needs), else the program stops
       with line {number}. SP less those bytes is exact, SP being far above them; the end
       plus them could pass 65535. The jump as above. */
    {{"ld    hl,-({text})", "add   hl,sp", "ld    de,-data_area_end", "add   hl,de", "jp    c,$+9",
      "ld    hl,{number}", "jp    stack_overflow"},
     kCheckSections, {kStack, 0, kRegHL | kRegDE | kFlagCarry | kFlagsOther}, true},
    /* 63 opSaveProgramStack: the stack pointer BASIC called the program with, for a stop */
    {{"ld    (program_sp),sp"}, {}, {kStack, 0, 0}},
    /* 64 opWhileLabel: -O only, as opLabel; the head of a WHILE loop. The optimiser may copy
       a one-jump test behind the body, which then jumps back itself. */
    {},
    // Memory by address: a byte is widened to a word, a word is low byte first. The forms
    // with {text} take a constant address, as a global variable's load and store do.
    /* 65 opPeek: HL = the address */ {{"ld    l,(hl)", "ld    h,0"}, {}, {kRegHL, kRegHL, 0}},
    /* 66 opPeekAt */ {{"ld    a,({text})", "ld    l,a", "ld    h,0"}, {}, {0, kRegA | kRegHL, 0}},
    /* 67 opDpeek: HL = the address */
    {{"ld    a,(hl)", "inc   hl", "ld    h,(hl)", "ld    l,a"}, {}, {kRegHL, kRegA | kRegHL, 0}},
    /* 68 opDpeekAt */ {{"ld    hl,({text})"}, {}, kLoadsHL},
    /* 69 opPokeAt: the low byte of HL */ {{"ld    a,l", "ld    ({text}),a"}, {}, kStoresA},
    /* 70 opDpokeAt */ {{"ld    ({text}),hl"}, {}, {kRegHL, 0, 0}},
    /* 71 opPopAddress: an element's address, pushed by its addressing, into HL */
    {{"pop   hl"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 72 opAsmLine: a line of an ASM block, as it stands, like a label line; nothing is known
       of it, and nothing is known across it */
    {{}, {}, {kEveryRegister | kStack, 0, kEveryRegister}, true},
    /* 73 opAddressedElementOffset: HL = 1 + how far the string element addressed last lies
       from the start of the array {text}, modulo 65536 */
    {{"ld    hl,(addr_array_string)", "ld    de,1-{text}", "add   hl,de"}, {libPutAddrArrayString},
     {0, kRegHL, kRegDE | kFlagCarry | kFlagsOther}},
    /* 74 opTestValue: a condition's value in HL; zero set when it is 0, carry cleared */
    {{"ld    a,h", "or    l"}, {}, {kRegHL, kRegA | kFlagZero | kFlagCarry, kFlagsOther}},
    // A VAR parameter {text} holds the address of the variable it stands for.
    /* 75 opLoadRefWord */
    {{"ld    hl,({text})", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "ex    de,hl"}, {},
     {0, kRegHL | kRegDE, 0}},
    /* 76 opLoadRefByte */ {{"ld    hl,({text})", "ld    l,(hl)", "ld    h,0"}, {}, kLoadsHL},
    /* 77 opStoreRefWord */
    {{"ex    de,hl", "ld    hl,({text})", "ld    (hl),e", "inc   hl", "ld    (hl),d"}, {},
     {kRegHL | kRegDE, kRegHL | kRegDE, 0}},
    /* 78 opStoreRefByte */
    {{"ld    a,l", "ld    hl,({text})", "ld    (hl),a"}, {}, {kRegL, kRegA | kRegHL, 0}},
    /* 79 opCallFunction: a function returns its result in HL */
    {{"call   {text}"}, {}, {0, kRegHL, kEveryRegister & ~kRegHL}},
    // The entry and exit of a recursive procedure keep the caller's activation on the stack:
    // each parameter and local is saved on entry and restored on exit, where HL holds a
    // function's result.
    /* 80 opSaveWord */ {{"ld    hl,({text})", "push  hl"}, {}, {kStack, kRegHL | kStack, 0}},
    /* 81 opSaveWordKeepingHL: HL holds the last argument */
    {{"ld    de,({text})", "push  de"}, {}, {kStack, kRegDE | kStack, 0}},
    /* 82 opSaveByte */
    {{"ld    a,({text})", "push  af"}, {}, {kFlags | kStack, kRegA | kStack, 0}},
    /* 83 opRestoreWord */ {{"pop   de", "ld    ({text}),de"}, {}, {kStack, kRegDE | kStack, 0}},
    /* 84 opRestoreByte */
    {{"pop   af", "ld    ({text}),a"}, {}, {kStack, kRegA | kStack, kFlags}},
    /* 85 opStackAddress: HL = SP + {number}, where the arguments pushed by the caller lie */
    {{"ld    hl,{number}", "add   hl,sp"}, {}, {kStack, kRegHL, kFlagCarry | kFlagsOther}},
    /* 86 opTakeWord: the argument at HL into {text}; HL moves to the one pushed before it */
    {{"ld    e,(hl)", "inc   hl", "ld    d,(hl)", "inc   hl", "ld    ({text}),de"}, {},
     {kRegHL, kRegHL | kRegDE, 0}},
    /* 87 opTakeByte: as opTakeWord, the low byte */
    {{"ld    a,(hl)", "inc   hl", "inc   hl", "ld    ({text}),a"}, {}, {kRegHL, kRegA | kRegHL, 0}},
    /* 88 opDropWord: after a call, an argument the caller pushed; HL keeps a result */
    {{"pop   de"}, {}, {kStack, kRegDE | kStack, 0}},
    // The Spectrum at hand: keys, random numbers, sound and pixels. A second argument is
    // pushed before the last, which is in HL.
    /* 89 opInkey */ {{"call  inkey"}, {libInkey}, {0, kRegHL, kRegA | kRegBC | kRegDE | kFlags}},
    /* 90 opKeyDown: HL = a code */
    {{"call  key_down"}, {libInkey}, {kRegHL, kRegHL, kRegA | kRegBC | kFlags}},
    /* 91 opRandom: HL = N */
    {{"call  random"}, {libRandom, libDivProc}, {kRegHL, kRegHL, kRegA | kRegBC | kRegDE | kFlags}},
    /* 92 opRandomize: HL = the seed */
    {{"call  randomize"}, {libRandom}, {kRegHL, 0, kRegA | kRegHL | kFlags}},
    /* 93 opBeep: milliseconds pushed, hertz in HL */
    {{"pop   de", "call  beep"}, {libBeep}, {kRegHL | kStack, kRegDE | kStack, kEveryRegister & ~kRegDE}},
    /* 94 opPlot: X pushed, Y in HL */
    {{"pop   de", "call  plot"}, {libPlot}, kPixelCall},
    /* 95 opUnplot */ {{"pop   de", "call  unplot"}, {libPlot}, kPixelCall},
    /* 96 opPoint */
    {{"pop   de", "call  point"}, {libPlot},
     {kRegHL | kStack, kRegHL | kRegDE | kStack, kRegA | kFlags}},
    /* 97 opLine: X1, Y1 and X2 pushed, Y2 in HL; the routine takes the three words */
    {{"call  draw_line"}, {libPlot, libLine}, {kRegHL | kStack, kStack, kEveryRegister}},
    // A string or an array of a recursive procedure's frame, and a string argument of one:
    // {number} bytes at {text}, a block of whole words on the stack.
    /* 98 opSaveBlock */
    {{"ld    hl,{text}", "ld    bc,{number}", "call  push_block"}, {libFrames},
     {kStack, kStack, kEveryRegister}},
    /* 99 opRestoreBlock: HL keeps a function's result */
    {{"ld    de,{text}", "ld    bc,{number}", "call  pop_block"}, {libFrames},
     {kStack, kStack, kEveryRegister & ~kRegHL}},
    /* 100 opCopyFromStack: a string argument, at HL, into {text} */
    {{"ld    de,{text}", "ld    bc,{number}", "ldir"}, {},
     {kRegHL, kRegBC | kRegDE | kRegHL, kFlagsOther}},
    /* 101 opDropBytes: after a call, the {number} bytes of arguments the caller pushed; HL keeps
       a result */
    {{"ex    de,hl", "ld    hl,{number}", "add   hl,sp", "ld    sp,hl", "ex    de,hl"}, {},
     {kRegHL | kRegDE | kStack, kRegHL | kRegDE | kStack, kFlagCarry | kFlagsOther}},
    // Characters of strings. DE -> the string, HL = the index of a character: 1 up to the
    // string's length is one. Index - 1 < length is tested without a jump: the mask A is $FF
    // exactly then, and a read anywhere in memory is harmless.
    /* 102 opStringChar: HL = the character's code, or 0 outside the string */
    {{"dec   hl", "ld    a,(de)", "scf", "sbc   a,l", "sbc   a,a", "or    h", "sub   1",
      "sbc   a,a", "inc   de", "add   hl,de", "and   (hl)", "ld    l,a", "ld    h,0"}, {},
     {kRegHL | kRegDE, kRegHL, kRegA | kRegDE | kFlags}},
    /* 103 opStringCharConst: character {number} (1..255) of the STRING at {text} */
    {{"ld    a,({text})", "cp    {number}", "sbc   a,a", "cpl", "ld    hl,{text}+{number}",
      "and   (hl)", "ld    l,a", "ld    h,0"}, {}, {0, kRegHL, kRegA | kFlags}},
    /* 104 opLoadStringAddress */ {{"ld    de,{text}"}, {}, {0, kRegDE, 0}},
    /* 105 opPopStringAddress: a string array element's address, pushed before its index */
    {{"pop   de"}, {}, {kStack, kRegDE | kStack, 0}},
    /* 106 opStringCharAddress: pushes the character's address, or char_sink's outside the
       string, for a store. The jump holds only for these lines. */
    {{"dec   hl", "ld    a,(de)", "scf", "sbc   a,l", "sbc   a,a", "or    h", "inc   de",
      "add   hl,de", "jr    z,$+5", "ld    hl,char_sink", "push  hl"}, {libStringChars},
     {kRegHL | kRegDE | kStack, kRegHL | kStack, kRegA | kRegDE | kFlags}, true},
    /* 107 opCheckCharIndex: HL and DE kept; an index outside the string stops the program with
       line {text}. The jump holds only for these lines. */
    {{"ld    a,(de)", "ld    c,a", "ld    b,0", "push  hl", "dec   hl", "and   a",
      "sbc   hl,bc", "pop   hl", "jp    c,$+9", "ld    hl,{text}", "jp    index_out_of_range"},
     kCheckSections, {kRegHL | kRegDE | kStack, kRegHL | kStack, kRegA | kRegBC | kFlags}, true},
    /* 108 opStringLength: of the string at {text} */
    {{"ld    hl,{text}", "ld    l,(hl)", "ld    h,0"}, {}, kLoadsHL},
    /* 109 opCharToString: char_string holds the one character L, to be appended */
    {{"ld    a,l", "ld    (char_string+1),a"}, {libStringChars}, kStoresA},
    /* 110 opNumberToString: string_number holds the decimal text of HL, to be appended */
    {{"call  convert_16bit_to_string"}, {libConvert16BitToString, libPutNumberVariable},
     {kRegHL, 0, kEveryRegister}},
    /* 111 opStringPart: the source string and the first position on the stack, HL = the most
       characters: DE and C as add_part takes them */
    {{"pop   bc", "pop   de", "call  string_part"}, {libStringPart, libAddString},
     {kRegHL | kStack, kRegC | kRegDE | kStack, kRegA | kRegB | kRegHL | kFlags}},
    /* 112 opAppendPart: {number} is the target's capacity */
    {{"ld    hl,{target}", "ld    a,{number}", "call  add_part"}, {libStringPart, libAddString},
     {kRegC | kRegDE, 0, kEveryRegister}},
    /* 113 opFindString: the pattern's address on the stack, {text} the string searched */
    {{"ld    hl,{text}", "pop   de", "call  find_string"}, {libFindString},
     {kStack, kRegHL | kStack, kRegA | kRegBC | kRegDE | kFlags}},
    /* 114 opValString: also sets val_ok */
    {{"ld    hl,{text}", "call  val_string"}, kValSections,
     {0, kRegHL, kRegA | kRegBC | kRegDE | kFlags}},
    /* 115 opLoadValOk */
    {{"ld    a,(val_ok)", "ld    l,a", "ld    h,0"}, kValSections, {0, kRegA | kRegHL, 0}},
    /* 116 opPrintPadded: HL = the field's width, {text} the string printed at its end */
    {{"ld    de,{text}", "call  print_padded"}, kPrintPaddedSections, {kRegHL, 0, kEveryRegister}},
};
static_assert(std::size(kCatalogue) == kOpCount, "a row for every operation code");

const OpTemplate kNoRow = {};

}  // namespace

const OpTemplate kLoadVarByte = {{"ld    a,({text})", "ld    l,a", "ld    h,0"}, {}, {0, kRegA | kRegHL, 0}};
const OpTemplate kLoadVarWord = {{"ld    hl,({text})"}, {}, kLoadsHL};
const OpTemplate kStoreVarByte = {{"ld    a,l", "ld    ({text}),a"}, {}, kStoresA};
const OpTemplate kStoreVarWord = {{"ld    ({text}),hl"}, {}, {kRegHL, 0, 0}};

const OpTemplate& CatalogueRow(uint8_t op) { return op < kOpCount ? kCatalogue[op] : kNoRow; }

const OpTemplate* FindOpTemplate(uint8_t op) {
    const OpTemplate& row = CatalogueRow(op);
    return row.Lines.empty() ? nullptr : &row;
}

}  // namespace velmar
