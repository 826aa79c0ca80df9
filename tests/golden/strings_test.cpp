// String expressions and assignments: STRING and ARRAYSTRING targets, concatenation,
// empty literals, element assignments to word and byte arrays.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"

namespace velmar_test {
namespace {

const char kVars[] = "S, T: STRING[8]; Z: ARRAYSTRING[3, 10]; W: ARRAYWORD[4]; X: WORD;"
                     " G: ARRAYBYTE[2, 3];";
const char kElement[] = "(addr_array_string)";

const MainBlockCase kStrings[] = {
    {"LiteralPlusVariable", kVars, "S := 'AB' + T",
     Code({"ld    hl,_S", "ld    (hl),0", "ld    de,_STR0", "ld    hl,_S", "call  add_string",
           "ld    de,_T", "ld    hl,_S", "call  add_string"})},
    {"TargetIsClearedFirst", kVars, "S := S + 'X'",
     ClearString("_S") + AppendString("_S", "_S") + AppendString("_STR0", "_S")},
    {"EmptyLiteralAppendsNothing", kVars, "S := ''", ClearString("_S")},
    {"EmptyLiteralStillTakesAPoolRow", kVars, "S := 'A' + '' + 'B'",
     ClearString("_S") + AppendString("_STR0", "_S") + AppendString("_STR2", "_S")},
    {"ElementOfStringArray", kVars, "Z[2] := 'AB'",
     Const("2") + StringElementAddress("11", "_Z") + AppendString("_STR0", kElement)},
    {"StringArrayWithoutIndex", kVars, "Z := 'X' + S",
     AppendString("_STR0", kElement) + AppendString("_S", kElement)},
    {"ElementFromElement", kVars, "Z[1] := Z[X + 1]",
     Const("1") + StringElementAddress("11", "_Z") + LoadWord("_X") + kPush + Const("1") +
         kAdd + StringElementAddress("11", "_Z") + AppendString(kElement, kElement)},
    {"StringArrayNameAsOperand", kVars, "S := Z",
     ClearString("_S") + AppendString(kElement, "_S")},
    {"WordElementAssignment", kVars, "W[2] := X + 1",
     kLoadZero + kPush + Const("2") + ElementAddressWord("_W") + LoadWord("_X") + kPush +
         Const("1") + kAdd + kStoreWordIndirect},
    {"ByteElementAssignment", kVars, "G[2, 3] := 300",
     Const("2") + RowOffsetByte("3") + kPush + Const("3") + ElementAddressByte("_G") +
         Const("300") + kStoreByteIndirect},
    {"WordTargetTakesAStringAsFactor", kVars, "X := S", LoadWord("_S") + StoreWord("_X")},
};

INSTANTIATE_TEST_SUITE_P(Strings, Fragment, testing::ValuesIn(kStrings), CaseName);

}  // namespace
}  // namespace velmar_test
