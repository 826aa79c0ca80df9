// String expressions and assignments: STRING and ARRAYSTRING targets, concatenation,
// capacities, empty literals, element assignments to word and byte arrays.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Besides the strings, W and G let the table check element assignments to word and byte arrays.
// Z's elements of 10 characters are addressed with 11.
const char kVars[] = "S, T: STRING[8]; Z: ARRAYSTRING[3, 10]; W: ARRAYWORD[4]; X: WORD;"
                     " G: ARRAYBYTE[2, 3];";
const char kElement[] = "(addr_array_string)";

// Appends to a STRING[8] and to string_temp.
std::string ToS(const std::string& source) { return AppendString(source, "_S", "8"); }
// 255 is also the capacity that M: STRING[256] gets in CapacityIsTheDeclaredLength.
std::string ToTemp(const std::string& source) { return AppendString(source, "string_temp", "255"); }

// string_temp copied into the target, after the operands were built in it.
std::string FromTemp(const std::string& target, const std::string& capacity) {
    // The target is cleared first, so it ends up holding only the built string. The capacity is
    // the target's own: 8 for S, 10 for an element of Z, and 255 for an element of 300 characters.
    return ClearString(target) + AppendString("string_temp", target, capacity);
}

// An element of Z replaced by the operands built in string_temp.
std::string ElementFromTemp(const std::string& appends) {
    // The element's address, computed before these lines, is saved before string_temp is built and
    // restored afterwards. This matters because building it may compute another element address,
    // as Z[X + 1] does in ElementFromElement. The save, clear, restore and copy are expected even
    // when nothing is appended (EmptyLiteralToElement).
    return kSaveStringTarget + ClearString("string_temp") + appends + kRestoreStringTarget +
           FromTemp(kElement, "10");
}

// LiteralPlusVariable spells out the lines each append stands for. First, ld hl,_S and ld (hl),0
// clear S. Then each operand loads its address into de, the target into hl and the capacity 8 into
// a before call add_string. The empty literal '' appends nothing but still takes a pool name,
// which is why 'A' + '' + 'B' appends _STR0 and then _STR2.
const MainBlockCase kStrings[] = {
    {"LiteralPlusVariable", kVars, "S := 'AB' + T",
     Code({"ld    hl,_S", "ld    (hl),0", "ld    de,_STR0", "ld    hl,_S", "ld    a,8",
           "call  add_string", "ld    de,_T", "ld    hl,_S", "ld    a,8", "call  add_string"})},
    {"TargetAmongOperandsIsBuiltInStringTemp", kVars, "S := S + 'X'",
     ClearString("string_temp") + ToTemp("_S") + ToTemp("_STR0") + FromTemp("_S", "8")},
    {"TargetAsLastOperand", kVars, "S := 'A' + S",
     ClearString("string_temp") + ToTemp("_STR0") + ToTemp("_S") + FromTemp("_S", "8")},
    {"TargetAlone", kVars, "S := S",
     ClearString("string_temp") + ToTemp("_S") + FromTemp("_S", "8")},
    {"IndexCodeHeldInSourceOrder", kVars, "S := T + Z[X]",
     ClearString("_S") + ToS("_T") + LoadWord("_X") + StringElementAddress("11", "_Z") +
         ToS(kElement)},
    {"IndexCodeHeldWithTargetAmongOperands", kVars, "S := Z[X] + S",
     ClearString("string_temp") + LoadWord("_X") + StringElementAddress("11", "_Z") +
         ToTemp(kElement) + ToTemp("_S") + FromTemp("_S", "8")},
    {"EmptyLiteralAppendsNothing", kVars, "S := ''", ClearString("_S")},
    {"EmptyLiteralStillTakesAPoolRow", kVars, "S := 'A' + '' + 'B'",
     ClearString("_S") + ToS("_STR0") + ToS("_STR2")},
    {"CapacityIsTheDeclaredLength", "L: STRING[255]; M: STRING[256]; E: STRING[0];",
     "L := 'A'; M := 'A'; E := 'A'",
     ClearString("_L") + AppendString("_STR0", "_L", "255") + ClearString("_M") +
         AppendString("_STR1", "_M", "255") + ClearString("_E") + AppendString("_STR2", "_E", "0")},
    {"ElementOfStringArray", kVars, "Z[2] := 'AB'",
     Const("2") + StringElementAddress("11", "_Z") + ElementFromTemp(ToTemp("_STR0"))},
    {"StringArrayWithoutIndex", kVars, "Z := 'X' + S",
     ElementFromTemp(ToTemp("_STR0") + ToTemp("_S"))},
    {"ElementFromElement", kVars, "Z[1] := Z[X + 1]",
     Const("1") + StringElementAddress("11", "_Z") + kSaveStringTarget +
         ClearString("string_temp") + LoadWord("_X") + kPush + Const("1") + kAdd +
         StringElementAddress("11", "_Z") + ToTemp(kElement) + kRestoreStringTarget +
         FromTemp(kElement, "10")},
    {"EmptyLiteralToElement", kVars, "Z[3] := ''",
     Const("3") + StringElementAddress("11", "_Z") + ElementFromTemp("")},
    {"LongStringArrayElement", "Y: ARRAYSTRING[2, 300];", "Y[1] := 'A'",
     Const("1") + StringElementAddress("301", "_Y") + kSaveStringTarget +
         ClearString("string_temp") + ToTemp("_STR0") + kRestoreStringTarget +
         FromTemp(kElement, "255")},
    {"StringArrayNameAsOperand", kVars, "S := Z", ClearString("_S") + ToS(kElement)},
    {"WordElementAssignment", kVars, "W[2] := X + 1",
     kLoadZero + kPush + Const("2") + ElementAddressWord("_W") + LoadWord("_X") + kPush +
         Const("1") + kAdd + kStoreWordIndirect},
    {"ByteElementAssignment", kVars, "G[2, 3] := 300",
     Const("2") + RowOffsetByte("3") + kPush + Const("3") + ElementAddressByte("_G") +
         Const("300") + kStoreByteIndirect},
    {"WordTargetTakesAStringAsFactor", kVars, "X := S", LoadWord("_S") + StoreWord("_X")},
};

// Runs each row as its own Fragment test, named through CaseName.
INSTANTIATE_TEST_SUITE_P(Strings, Fragment, testing::ValuesIn(kStrings), CaseName);

// The code of a STRING assignment is held until its expression has ended; an error inside
// it leaves no output at all, held lines included.
TEST(StringAssignment, AnErrorInTheExpressionLeavesNoOutput) {
    // 5 is no string operand, so the expression is refused only after the lines for Z[X] have been
    // held.
    Compilation result = CompileSource(ProgramSource(kVars, "S := Z[X] + 5"));
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorMessage, "Invalid string expression");
    EXPECT_FALSE(result.outputLeft);
}

}  // namespace
}  // namespace velmar_test
