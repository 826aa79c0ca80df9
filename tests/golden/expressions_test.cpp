// Arithmetic and relational expressions: operators, precedence, signs, array elements.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Declarations shared by every case. M is ARRAYWORD[3, 4], so a two-index access steps rows by
// "4*2" bytes in WordArrayTwoIndices. K is ARRAYBYTE[2, 5], so its row offset is
// RowOffsetByte("5").
const char kVars[] =
    "A, B, C, X: WORD; Y: BYTE; T: ARRAYBYTE[5]; M: ARRAYWORD[3, 4]; U: ARRAYWORD[6];"
    " K: ARRAYBYTE[2, 5]; S: STRING[4]; Z: ARRAYSTRING[2, 3];";

// "IF <condition> THEN X := 1;" with the IF's labels L0 (false) and L1 (end).
std::string IfThen(const std::string& condition) {
    // With no ELSE, the false label L0 and the end label L1 follow the assignment back to back.
    return condition + Const("1") + StoreWord("_X") + Label("L0") + Label("L1");
}

// The expected code follows the patterns below. A binary operator computes its left operand,
// pushes it, then computes the right one. A leading sign starts from zero, so -A is 0 - A. A
// one-index element starts by pushing zero as its row part. Every relation emits the same kGreater
// comparison and differs only in what follows it: LogicalNot for =, IfNotJumpTo for >, Logical
// plus IfJumpTo for <, and so on. A condition without a relation tests its value with kTestValue.
const MainBlockCase kExpressions[] = {
    {"Constant", kVars, "X := 7", Const("7") + StoreWord("_X")},
    {"HexConstant", kVars, "X := $fF", Const("255") + StoreWord("_X")},
    {"LoneDollarIsZero", kVars, "X := $", Const("0") + StoreWord("_X")},
    {"CommentsBetweenTokens", kVars, "X := (**)1 { c } + (* d *) 2",
     Const("1") + kPush + Const("2") + kAdd + StoreWord("_X")},
    {"LargestNumber", kVars, "X := 65535; X := $0000FFFF",
     Const("65535") + StoreWord("_X") + Const("65535") + StoreWord("_X")},
    {"AddThenMultiply", kVars, "X := A + 2 * B",
     Code({"ld    hl,(_A)", "push  hl", "ld    hl,2", "push  hl", "ld    hl,(_B)", "ld    b,h",
           "ld    c,l", "pop   de", "call  mul", "pop   de", "add   hl,de", "ld    (_X),hl"})},
    {"SubtractIsLeftAssociative", kVars, "X := A - B - C",
     LoadWord("_A") + kPush + LoadWord("_B") + kPopSub + kPush + LoadWord("_C") + kPopSub +
         StoreWord("_X")},
    {"DivideAndModulo", kVars, "X := A / B % C",
     LoadWord("_A") + kPush + LoadWord("_B") + kDivide + kPush + LoadWord("_C") + kModulo +
         StoreWord("_X")},
    {"Parentheses", kVars, "X := (A + B) * C",
     LoadWord("_A") + kPush + LoadWord("_B") + kAdd + kPush + LoadWord("_C") + kMultiply +
         StoreWord("_X")},
    {"LeadingMinus", kVars, "X := -A",
     kLoadZero + kPush + LoadWord("_A") + kPopSub + StoreWord("_X")},
    {"LeadingPlus", kVars, "X := +5", kLoadZero + kPush + Const("5") + kAdd + StoreWord("_X")},
    {"LeadingMinusInParentheses", kVars, "X := A * (-B)",
     LoadWord("_A") + kPush + kLoadZero + kPush + LoadWord("_B") + kPopSub + kMultiply +
         StoreWord("_X")},
    {"ByteLoadAndStore", kVars, "X := Y; Y := X",
     LoadByte("_Y") + StoreWord("_X") + LoadWord("_X") + StoreByte("_Y")},
    {"StringVariableLoadsAWord", kVars, "X := S", LoadWord("_S") + StoreWord("_X")},
    {"StringArrayNameLoadsAByte", kVars, "X := Z", LoadByte("_Z") + StoreWord("_X")},
    {"ByteArrayOneIndex", kVars, "X := T[A]",
     kLoadZero + kPush + LoadWord("_A") + ElementAddressByte("_T") + kLoadByteIndirect +
         StoreWord("_X")},
    {"WordArrayTwoIndices", kVars, "X := M[A, B]",
     Code({"ld    hl,(_A)", "dec   hl", "ld    de,4*2", "ld    b,h", "ld    c,l", "call  mul",
           "push  hl", "ld    hl,(_B)", "dec   hl", "sla   l", "rl    h", "pop   de",
           "add   hl,de", "ld    de,_M", "add   hl,de", "push  hl", "pop   hl", "ld    e,(hl)",
           "inc   hl", "ld    d,(hl)", "ex    de,hl", "ld    (_X),hl"})},
    {"WordArrayOneIndex", kVars, "X := U[2]",
     kLoadZero + kPush + Const("2") + ElementAddressWord("_U") + kLoadWordIndirect +
         StoreWord("_X")},
    {"ByteArrayTwoIndices", kVars, "X := K[1, 2]",
     Const("1") + RowOffsetByte("5") + kPush + Const("2") + ElementAddressByte("_K") +
         kLoadByteIndirect + StoreWord("_X")},
    {"ElementAsIndexOfAnElement", kVars, "X := T[T[1]]",
     kLoadZero + kPush + kLoadZero + kPush + Const("1") + ElementAddressByte("_T") +
         kLoadByteIndirect + ElementAddressByte("_T") + kLoadByteIndirect + StoreWord("_X")},
    {"SignedIndex", kVars, "X := U[-1 + A]",
     kLoadZero + kPush + kLoadZero + kPush + Const("1") + kPopSub + kPush + LoadWord("_A") +
         kAdd + ElementAddressWord("_U") + kLoadWordIndirect + StoreWord("_X")},
    {"Equal", kVars, "IF A = B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + LogicalNot("L0"))},
    {"Greater", kVars, "IF A > B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + IfNotJumpTo("L0"))},
    {"Less", kVars, "IF A < B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + Logical("L0") +
            IfJumpTo("L0"))},
    {"LessOrEqual", kVars, "IF A <= B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + IfJumpTo("L0"))},
    {"GreaterOrEqual", kVars, "IF A >= B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + Logical("L0_1") +
            IfNotJumpTo("L0") + Label("L0_1"))},
    {"NotEqual", kVars, "IF A <> B THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + Logical("L0"))},
    {"RelationInParenthesesThenMultiplied", kVars, "IF (A < B) * 2 THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + Logical("L0") +
            IfJumpTo("L0") + kPush + Const("2") + kMultiply)},
    {"RelationInNestedParentheses", kVars, "IF ((A <> B)) THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + Logical("L0"))},
    {"ParenthesisedRelationCompared", kVars, "IF (A = B) = C THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + LogicalNot("L0") + kPush +
            LoadWord("_C") + kGreater + LogicalNot("L0"))},
    {"ElementsCompared", kVars, "IF T[A] = U[1] THEN X := 1;",
     IfThen(kLoadZero + kPush + LoadWord("_A") + ElementAddressByte("_T") + kLoadByteIndirect +
            kPush + kLoadZero + kPush + Const("1") + ElementAddressWord("_U") +
            kLoadWordIndirect + kGreater + LogicalNot("L0"))},
    {"ChainedRelations", kVars, "IF A = B = C THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kGreater + LogicalNot("L0") + kPush +
            LoadWord("_C") + kGreater + LogicalNot("L0"))},
    {"ComparedWithParenthesisedSum", kVars, "IF A = (B + C) THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kPush + LoadWord("_C") + kAdd +
            kGreater + LogicalNot("L0"))},
    {"ConditionWithoutRelationTestsItsValue", kVars, "IF X THEN X := 1;",
     IfThen(LoadWord("_X") + kTestValue + Logical("L0"))},
    {"RelationBindsLoosest", kVars, "IF A % 15 = 0 THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + Const("15") + kModulo + kPush + Const("0") + kGreater +
            LogicalNot("L0"))},
    {"RightOperandIsAWholeExpression", kVars, "IF A < B + 1 THEN X := 1;",
     IfThen(LoadWord("_A") + kPush + LoadWord("_B") + kPush + Const("1") + kAdd + kGreater +
            Logical("L0") + IfJumpTo("L0"))},
};

// Runs the shared Fragment check from fragment_test.cpp over this table; CaseName supplies each
// row's name as the test name.
INSTANTIATE_TEST_SUITE_P(Expressions, Fragment, testing::ValuesIn(kExpressions), CaseName);

// A relation at the top of a condition compares whole arithmetic expressions: each form
// compiles to the bytes of its twin with both operands in parentheses.
struct PrecedenceTwins {
    // form is the condition as written; parenthesised is its twin with each relation's operands
    // wrapped in parentheses.
    std::string name, form, parenthesised;
};

// Prints the form, so a failure shows the source under test.
void PrintTo(const PrecedenceTwins& c, std::ostream* out) { *out << c.form; }

class RelationPrecedence : public testing::TestWithParam<PrecedenceTwins> {};

// Both sources use the same kVars and differ only in their statement. The whole output is
// compared, not just the main block, so any difference in the generated program fails the test.
TEST_P(RelationPrecedence, CompilesAsTheParenthesisedForm) {
    const PrecedenceTwins& c = GetParam();
    Compilation form = CompileSource(ProgramSource(kVars, c.form));
    Compilation twin = CompileSource(ProgramSource(kVars, c.parenthesised));
    // Each compile failure reports its line and message, so a twin that does not compile is shown
    // as such and not as an output mismatch.
    ASSERT_TRUE(form.compiled) << "(" << form.errorLine << ") " << form.errorMessage;
    ASSERT_TRUE(twin.compiled) << "(" << twin.errorLine << ") " << twin.errorMessage;
    EXPECT_EQ(form.output, twin.output);
}

// Each twin wraps the operands of every relation: in Chain, "A < B + 1 = X" must match "(A) < (B +
// 1) = (X)". StringBeforeArithmetic and ChainAfterAStringRelation put a string variable in
// arithmetic and in a chain, matching the word load that StringVariableLoadsAWord shows for S.
const PrecedenceTwins kPrecedenceTwins[] = {
    {"Modulo", "IF A % 15 = 0 THEN X := 1;", "IF (A % 15) = (0) THEN X := 1;"},
    {"ProductLeft", "WHILE A * A <= B DO A := A + 1", "WHILE (A * A) <= (B) DO A := A + 1"},
    {"SignAndElements", "REPEAT UNTIL -A + 5 >= T[2] * 3", "REPEAT UNTIL (-A + 5) >= (T[2] * 3)"},
    {"SumLeft", "IF A + B > C THEN X := 1;", "IF (A + B) > (C) THEN X := 1;"},
    {"BothSides", "IF A - B / 2 <> C * 3 - 1 THEN X := 1;",
     "IF (A - B / 2) <> (C * 3 - 1) THEN X := 1;"},
    {"Chain", "IF A < B + 1 = X THEN X := 1;", "IF (A) < (B + 1) = (X) THEN X := 1;"},
    {"ParenthesisedRelationLeft", "IF (A < B) + 1 <> X THEN X := 1;",
     "IF ((A < B) + 1) <> (X) THEN X := 1;"},
    {"InsideParentheses", "IF (A + 1 > B) THEN X := 1;", "IF ((A + 1) > (B)) THEN X := 1;"},
    {"StringBeforeArithmetic", "IF S * 2 >= A THEN X := 1;", "IF (S * 2) >= (A) THEN X := 1;"},
    {"ChainAfterAStringRelation", "IF S = S = A + 1 THEN X := 1;",
     "IF (S = S) = (A + 1) THEN X := 1;"},
};

// Reuses the prefix Expressions, which gtest allows here because RelationPrecedence is a different
// fixture from Fragment.
INSTANTIATE_TEST_SUITE_P(Expressions, RelationPrecedence, testing::ValuesIn(kPrecedenceTwins),
                         [](const testing::TestParamInfo<PrecedenceTwins>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace velmar_test
