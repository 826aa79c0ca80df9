#include "compiler/codegen/op_catalogue.h"

#include <array>

namespace velmar {

namespace {

const std::vector<uint8_t> kPrintNumberSections = {1, 2, 3, 4, 5, 8, 9, 10, 11};
const std::vector<uint8_t> kNewLineSections = {3, 4, 5, 9, 10};
const std::vector<uint8_t> kPrintStringSections = {2, 3, 4, 5, 8, 9, 10};
const std::vector<uint8_t> kReadStringSections = {2, 3, 4, 5, 8, 9, 10, 11, 15, 18};
const std::vector<uint8_t> kReadNumberSections = {2, 3, 4, 5, 6, 8, 9, 10, 11, 15, 18, 19, 20};
const std::vector<uint8_t> kWindowSections = {10, 14};
// A failed check prints its message and the line as WRITE does a string and a number.
const std::vector<uint8_t> kCheckSections = {1, 2, 3, 4, 5, 8, 9, 10, 11, 21};

const std::array<OpTemplate, kOpCount> kCatalogue = {{
    /* 0 opCall */ {{"call   {text}"}, {}},
    /* 1 opReturn */ {{"ret"}, {}},
    /* 2 opLoadZero */ {{"ld    hl,0"}, {}},
    /* 3 */ {},
    /* 4 opLoadConst */ {{"ld    hl,{number}"}, {}},
    /* 5 opLoadVar: by the variable's size */ {},
    /* 6 opLoadAddress */ {{"ld    hl,{text}"}, {}},
    /* 7 opLoadByteIndirect */ {{"pop   hl", "ld    l,(hl)", "ld    h,0"}, {}},
    /* 8 opLoadWordIndirect */
    {{"pop   hl", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "ex    de,hl"}, {}},
    /* 9 opRowOffsetByte */
    {{"dec   hl", "ld    de,{number}", "ld    b,h", "ld    c,l", "call  mul"}, {6}},
    /* 10 opElementAddressByte */
    {{"dec   hl", "pop   de", "add   hl,de", "ld    de,{text}", "add   hl,de", "push  hl"}, {}},
    /* 11 opRowOffsetWord */
    {{"dec   hl", "ld    de,{number}*2", "ld    b,h", "ld    c,l", "call  mul"}, {6}},
    /* 12 opElementAddressWord */
    {{"dec   hl", "sla   l", "rl    h", "pop   de", "add   hl,de", "ld    de,{text}",
      "add   hl,de", "push  hl"}, {}},
    /* 13 opStringElementAddress */
    {{"dec   hl", "ld    de,{number}", "ld    b,h", "ld    c,l", "call  mul",
      "ld    de,{text}", "add   hl,de", "ld    (addr_array_string),hl"}, {6, 17}},
    /* 14 opPush */ {{"push  hl"}, {}},
    /* 15 opAdd */ {{"pop   de", "add   hl,de"}, {}},
    /* 16 opPopSub */
    {{"; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub"}, {}},
    /* 17 opMultiply */ {{"ld    b,h", "ld    c,l", "pop   de", "call  mul"}, {6}},
    /* 18 opDivide */ {{"ld    b,h", "ld    c,l", "pop   de", "call  div"}, {7}},
    /* 19 opModulo */ {{"ld    b,h", "ld    c,l", "pop   de", "call  div", "ex    de,hl"}, {7}},
    /* 20 opStoreVar: by the variable's size */ {},
    /* 21 opAppendString: {number} is the target's capacity */
    {{"ld    de,{text}", "ld    hl,{target}", "ld    a,{number}", "call  add_string"}, {16}},
    /* 22 opClearString */ {{"ld    hl,{text}", "ld    (hl),0"}, {}},
    /* 23 opStoreByteIndirect */ {{"pop   de", "ld    a,l", "ld    (de),a"}, {}},
    /* 24 opStoreWordIndirect */
    {{"pop   de", "ex    de,hl", "ld    (hl),e", "inc   hl", "ld    (hl),d"}, {}},
    /* 25 opIncConst */
    {{"; _IncConst", "ld   hl,({text})", "ld   de,{number}", "add  hl,de", "ld   ({text}),hl",
      "; end _IncConst"}, {}},
    /* 26 opLabel: at the start of the line */ {},
    /* 27 opJump */ {{"jp   {text}"}, {}},
    /* 28 opIfJumpTo */ {{"; _IfJumpTo", "jp    c,{text}", "; end _IfJumpTo"}, {}},
    /* 29 opIfNotJumpTo */ {{"; _IfNotJumpTo", "jp    nc,{text}", "; end _IfNotJumpTo"}, {}},
    /* 30 */ {},
    /* 31 opReturnMain */ {{"ret"}, {}},
    /* 32 opLogical */ {{"; _Logical", "jp    z,{text}", "; end _logical"}, {}},
    /* 33 opLogicalNot */ {{"; _Logical_Not", "jp    nz,{text}", "; end _Logical_Not"}, {}},
    /* 34 opGreater */
    {{"; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater"}, {}},
    /* 35 */ {},
    /* 36 */ {},
    /* 37 opPrintNumber */
    {{"call  convert_16bit_to_string", "ld    hl,string_number", "ld    bc,(col_screen)",
      "call  print64"}, kPrintNumberSections},
    /* 38 opNewLine */
    {{"ld     a,31", "ld     (col_screen),a", "call   move_cr64"}, kNewLineSections},
    /* 39 opPrintString */
    {{"ld    hl,{text}", "ld    bc,(col_screen)", "call  print64"}, kPrintStringSections},
    /* 40 opSetColumn */
    {{"xor    a", "srl    l", "rla", "ld     (half_tile_screen),a", "ld     a,l",
      "ld     (col_screen),a"}, {10}},
    /* 41 opSetRow */ {{"ld     a,l", "ld     (row_screen),a"}, {10}},
    /* 42 opClearScreen */ {{"call  clrscr"}, {12}},
    /* 43 opSetAttribute */ {{"ld    a,l", "ld    (attr_screen),a"}, {10}},
    /* 44 opSetBorder: the ROM keeps the colour for BASIC's lower screen, which must be 0..7 */
    {{"ld    a,l", "and   7", "call  8859"}, {}},
    /* 45 opReadString: at most {number} characters */
    {{"ld    a,{number}", "call  read_key_string_n", "ld    hl,string_temp", "ld    de,{text}",
      "ld    c,(hl)", "ld    b,0", "inc   bc", "ldir"}, kReadStringSections},
    /* 46 opReadNumber: the relative jumps hold only for exactly these instructions */
    {{"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
      "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    a,(number_temp)",
      "ld    ({text}),a"}, kReadNumberSections},
    /* 47 opPause */ {{"call  pause"}, {13}},
    /* 48 opWindowColumn */ {{"ld    a,l", "ld    (col_window),a"}, kWindowSections},
    /* 49 opWindowRow */ {{"ld    a,l", "ld    (row_window),a"}, kWindowSections},
    /* 50 opWindowWidth */ {{"ld    a,l", "ld    (width_window),a"}, kWindowSections},
    /* 51 opWindowHeight */ {{"ld    a,l", "ld    (heigth_window),a"}, kWindowSections},
    /* 52 opWindow */ {{"call  window"}, kWindowSections},
    /* 53 opSaveStringTarget */ {{"ld    hl,(addr_array_string)", "push  hl"}, {}},
    /* 54 opRestoreStringTarget */ {{"pop   hl", "ld    (addr_array_string),hl"}, {}},
    /* 55 opReadValue: the relative jumps as in opReadNumber, each line 3 bytes */
    {{"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
      "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    hl,(number_temp)"},
     kReadNumberSections},
    /* 56, 57: string relations */ {},
    {},
    /* 58 opCheckIndex: HL = an index, kept; a value outside 1..{number} stops the program with
       line {text}: index - 1 + 65536 - bound carries exactly then. Destroys BC, DE and the
       flags; the jump holds only for these lines. A bound of 0 is checked as 1 with HL = 0. */
    {{"ld    d,h", "ld    e,l", "dec   hl", "ld    bc,-{number}", "add   hl,bc", "ex    de,hl",
      "jp    nc,$+9", "ld    hl,{text}", "jp    index_out_of_range"}, kCheckSections},
    /* 59 opCheckStack: before a call, whose return address must leave SP at least 128 bytes
       above the data's end, else the program stops with line {text}. The jump as above. */
    {{"ld    hl,-(data_area_end+130)", "add   hl,sp", "jp    c,$+9", "ld    hl,{text}",
      "jp    stack_overflow"}, kCheckSections},
    /* 60 opSaveProgramStack: the stack pointer BASIC called the program with, for a stop */
    {{"ld    (program_sp),sp"}, {}},
}};

}  // namespace

const OpTemplate kLoadVarByte = {{"ld    a,({text})", "ld    l,a", "ld    h,0"}, {}};
const OpTemplate kLoadVarWord = {{"ld    hl,({text})"}, {}};
const OpTemplate kStoreVarByte = {{"ld    a,l", "ld    ({text}),a"}, {}};
const OpTemplate kStoreVarWord = {{"ld    ({text}),hl"}, {}};

const OpTemplate* FindOpTemplate(uint8_t op) {
    if (op >= kOpCount || kCatalogue[op].Lines.empty()) return nullptr;
    return &kCatalogue[op];
}

}  // namespace velmar
