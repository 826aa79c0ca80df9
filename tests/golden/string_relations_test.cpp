// String relations at the top of a condition: each operand kind on either side, chains and
// parentheses around them, and the STRING and ARRAYSTRING factors that stay numbers.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"

namespace velmar_test {
namespace {

// Z holds two strings of 3 characters, so Element below forms element addresses with 4, one more
// than that length.
const char kVars[] = "A, X: WORD; S, R: STRING[8]; Z: ARRAYSTRING[2, 3];";
// The operand the expected rows name where a string is an element of Z.
const char kElement[] = "(addr_array_string)";

// "IF <condition> THEN X := 1;" with the IF's labels L0 (false) and L1 (end).
std::string IfThen(const std::string& condition) {
    // The condition's lines are followed by the body X := 1 and then the false and end labels. The
    // WHILE case and StringArrayWithoutIndex draw other labels, so they write their lines out in
    // full.
    return condition + Const("1") + StoreWord("_X") + Label("L0") + Label("L1");
}

std::string Element(const std::string& index) {
    // The index lines come first, then the element address of Z. A later PushString or
    // CompareString names that element as kElement.
    return index + StringElementAddress("4", "_Z");
}

// In a string relation the left operand is pushed and the right one is named in CompareString. The
// rows after it follow the operator as in numeric relations: S = R gives LogicalNot on L0, and
// 'ab' < S gives Logical and IfJumpTo. Literals are pooled in order of appearance, so in
// TwoLiterals 'a' is _STR0 and 'B' is _STR1. In InWhileAndUntil the WHILE holds L0 and L1, while
// the REPEAT inside it has L3 at its top and L2 after its test.
const MainBlockCase kStringRelations[] = {
    {"TwoStrings", kVars, "IF S = R THEN X := 1;",
     IfThen(PushString("_S") + CompareString("_R") + LogicalNot("L0"))},
    {"LiteralLeftOfAString", kVars, "IF 'ab' < S THEN X := 1;",
     IfThen(PushString("_STR0") + CompareString("_S") + Logical("L0") + IfJumpTo("L0"))},
    {"EmptyLiteralRight", kVars, "IF S <> '' THEN X := 1;",
     IfThen(PushString("_S") + CompareString("_STR0") + Logical("L0"))},
    {"TwoLiterals", kVars, "IF 'a' > 'B' THEN X := 1;",
     IfThen(PushString("_STR0") + CompareString("_STR1") + IfNotJumpTo("L0"))},
    {"TwoElements", kVars, "IF Z[A] >= Z[2] THEN X := 1;",
     IfThen(Element(LoadWord("_A")) + PushString(kElement) + Element(Const("2")) +
            CompareString(kElement) + Logical("L0_1") + IfNotJumpTo("L0") + Label("L0_1"))},
    {"ElementIndexedByAnExpression", kVars, "IF S <= Z[A + 1] THEN X := 1;",
     IfThen(PushString("_S") + Element(LoadWord("_A") + kPush + Const("1") + kAdd) +
            CompareString(kElement) + IfJumpTo("L0"))},
    {"ChainAfterAStringRelation", kVars, "IF S = R = 0 THEN X := 1;",
     IfThen(PushString("_S") + CompareString("_R") + LogicalNot("L0") + kPush + Const("0") +
            kGreater + LogicalNot("L0"))},
    {"ChainWithArithmeticAfterAStringRelation", kVars, "IF S < R < A + 1 THEN X := 1;",
     IfThen(PushString("_S") + CompareString("_R") + Logical("L0") + IfJumpTo("L0") + kPush +
            LoadWord("_A") + kPush + Const("1") + kAdd + kGreater + Logical("L0") +
            IfJumpTo("L0"))},
    {"StringRelationInParenthesesIsANumber", kVars, "IF (S > R) + 1 <> A THEN X := 1;",
     IfThen(PushString("_S") + CompareString("_R") + IfNotJumpTo("L0") + kPush + Const("1") +
            kAdd + kPush + LoadWord("_A") + kGreater + Logical("L0"))},
    {"InWhileAndUntil", kVars, "WHILE S <> R DO REPEAT UNTIL Z[1] = 'x'",
     Label("L0") + PushString("_S") + CompareString("_R") + Logical("L1") + Label("L3") +
         Element(Const("1")) + PushString(kElement) + CompareString("_STR0") +
         LogicalNot("L3") + Label("L2") + Jump("L0") + Label("L1")},
    // A string that stands before no relational operator is the number it always was.
    {"StringAloneIsAWordTested", kVars, "IF S THEN X := 1;",
     IfThen(LoadWord("_S") + kTestValue + Logical("L0"))},
    {"StringBeforeArithmeticIsAWord", kVars, "IF S + 1 < A THEN X := 1;",
     IfThen(LoadWord("_S") + kPush + Const("1") + kAdd + kPush + LoadWord("_A") + kGreater +
            Logical("L0") + IfJumpTo("L0"))},
    {"StringInParenthesesIsAWord", kVars, "IF (S) = 5 THEN X := 1;",
     IfThen(LoadWord("_S") + kPush + Const("5") + kGreater + LogicalNot("L0"))},
    {"StringRightOfArithmeticIsAWord", kVars, "IF A = 1 + S THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + Const("1") + kPush + LoadWord("_S") + kAdd + kGreater +
            LogicalNot("L0"))},
    {"StringArrayWithoutIndexIsAByte", kVars, "IF Z = 1 THEN X := 1; IF A = Z THEN X := 1;",
     LoadByte("_Z") + kPush + Const("1") + kGreater + LogicalNot("L0") + Const("1") +
         StoreWord("_X") + Label("L0") + Label("L1") + LoadWord("_A") + kPush + LoadByte("_Z") +
         kGreater + LogicalNot("L2") + Const("1") + StoreWord("_X") + Label("L2") + Label("L3")},
    {"StringOutsideAConditionIsAWord", kVars, "X := S",
     LoadWord("_S") + StoreWord("_X")},
};

// Runs each row as its own Fragment test, named through CaseName.
INSTANTIATE_TEST_SUITE_P(StringRelations, Fragment, testing::ValuesIn(kStringRelations),
                         CaseName);

}  // namespace
}  // namespace velmar_test
