// Named constants, DOWNTO, BREAK and CONTINUE: the exact lines they write.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"

namespace velmar_test {
namespace {

// M's second bound is the constant Cols, so a named constant may stand wherever a bound is read.
const char kVars[] = "I, X: WORD; Y: BYTE; M: ARRAYWORD[2, Cols];";
// Size folds at compile time to (3 + 1) * 2 - 1 = 7, which is why the loops start at Const("7").
// The text ends in "VAR " so that kVars reads as the next section.
const char kConsts[] = "CONST Cols = 3; Size = (Cols + 1) * 2 - 1; VAR ";

std::string Assign(const std::string& name, const std::string& number) {
    return Const(number) + StoreWord(name);
}
std::string Compare(const std::string& left, const std::string& right) {
    return LoadWord(left) + kPush + LoadWord(right) + kGreater;
}
std::string CompareWithConst(const std::string& left, const std::string& number) {
    return LoadWord(left) + kPush + Const(number) + kGreater;
}

const MainBlockCase kControl[] = {
    {"ConstantsStandForTheirNumbers", std::string(kConsts) + kVars, "X := Size + Cols + M[1, 2]",
     Const("7") + kPush + Const("3") + kAdd + kPush + Const("1") + RowOffsetWord("3") + kPush +
         Const("2") + ElementAddressWord("_M") + kLoadWordIndirect + kAdd + StoreWord("_X")},
    {"DowntoWord", std::string(kConsts) + kVars, "FOR I := Size DOWNTO 1 DO X := I",
     Assign("_I", "7") + Assign("Lim_I", "1") + Compare("Lim_I", "_I") + IfJumpTo("L1") +
         Label("L0") + LoadWord("_I") + StoreWord("_X") + Compare("_I", "Lim_I") +
         Logical("L1") + IncConst("_I", "65535") + Jump("L0") + Label("L1")},
    {"DowntoByteStepsItsByteOnly", std::string(kConsts) + kVars, "FOR Y := 3 DOWNTO 0 DO X := Y",
     Const("3") + StoreByte("_Y") + Assign("Lim_Y", "0") + LoadWord("Lim_Y") + kPush +
         LoadByte("_Y") + kGreater + IfJumpTo("L1") + Label("L0") + LoadByte("_Y") +
         StoreWord("_X") + LoadByte("_Y") + kPush + LoadWord("Lim_Y") + kGreater +
         Logical("L1") + LoadByte("_Y") + kPush + Const("1") + kPopSub + StoreByte("_Y") +
         Jump("L0") + Label("L1")},
    {"BreakAndContinueInWhile", std::string(kConsts) + kVars,
     "WHILE I < 9 DO BEGIN IF I = 2 THEN BREAK; CONTINUE END",
     Label("L0") + CompareWithConst("_I", "9") + Logical("L1") + IfJumpTo("L1") +
         CompareWithConst("_I", "2") + LogicalNot("L3") + Jump("L1") + Label("L3") +
         Label("L4") + Jump("L0") + Jump("L0") + Label("L1")},
    {"ContinueInRepeatGoesToTheTest", std::string(kConsts) + kVars,
     "REPEAT CONTINUE; X := 1; UNTIL I = 1",
     Label("L1") + Jump("L2") + Assign("_X", "1") + Label("L2") + CompareWithConst("_I", "1") +
         LogicalNot("L1") + Label("L0")},
    {"ContinueInForGoesToTheStep", std::string(kConsts) + kVars,
     "FOR I := 1 TO 2 DO CONTINUE",
     Assign("_I", "1") + Assign("Lim_I", "2") + Label("L0") + Compare("_I", "Lim_I") +
         IfJumpTo("L1") + Jump("L3") + Label("L3") + IncConst("_I", "1") + Jump("L0") +
         Label("L1")},
    {"BreakInFor", std::string(kConsts) + kVars, "FOR I := 1 TO 2 DO BREAK",
     Assign("_I", "1") + Assign("Lim_I", "2") + Label("L0") + Compare("_I", "Lim_I") +
         IfJumpTo("L1") + Jump("L1") + IncConst("_I", "1") + Jump("L0") + Label("L1")},
    {"ContinueAndBreakInDownto", std::string(kConsts) + kVars,
     "FOR I := 2 DOWNTO 1 DO BEGIN CONTINUE; BREAK END",
     Assign("_I", "2") + Assign("Lim_I", "1") + Compare("Lim_I", "_I") + IfJumpTo("L1") +
         Label("L0") + Jump("L3") + Jump("L1") + Label("L3") + Compare("_I", "Lim_I") +
         Logical("L1") + IncConst("_I", "65535") + Jump("L0") + Label("L1")},
    {"BreakLeavesTheInnermostLoop", std::string(kConsts) + kVars,
     "FOR I := 1 DOWNTO 0 DO REPEAT BREAK; UNTIL I = 1",
     Assign("_I", "1") + Assign("Lim_I", "0") + Compare("Lim_I", "_I") + IfJumpTo("L1") +
         Label("L0") + Label("L4") + Jump("L3") + CompareWithConst("_I", "1") +
         LogicalNot("L4") + Label("L3") + Compare("_I", "Lim_I") + Logical("L1") +
         IncConst("_I", "65535") + Jump("L0") + Label("L1")},
};

// Both tables run through the shared Fragment test, which compares the main block of
// ProgramSource(declarations, statements) with the expected lines.
INSTANTIATE_TEST_SUITE_P(Control, Fragment, testing::ValuesIn(kControl), CaseName);

// AND, OR and NOT: the jumps of a chain name the label of the place it is fixed at, drawn
// when it is fixed; a bare value is tested for zero.
const char kConditionVars[] = "A, B, C, X: WORD;";

// With OR, a true A < B skips the C test and goes straight to the branch at L4, and a false last
// relation jumps to L0, past the branch. NOT of a relation writes no negation: it only swaps which
// jump the compare takes. A = B = C compares the result of A = B with C, and each false step of
// the AND chain lands on the same L0.
const MainBlockCase kConditions[] = {
    {"OrJumpsForTrueToTheBranch", kConditionVars, "IF A < B OR C >= 2 THEN X := 1;",
     Compare("_A", "_B") + Logical("L0_1") + IfNotJumpTo("L4") + Label("L0_1") +
         CompareWithConst("_C", "2") + Logical("L0_2") + IfNotJumpTo("L0") + Label("L0_2") +
         Label("L4") + Assign("_X", "1") + Label("L0") + Label("L1")},
    {"NotAndAGroupWithOr", kConditionVars, "WHILE NOT (A = 1) AND (B <> 2 OR C) DO X := 2",
     Label("L0") + CompareWithConst("_A", "1") + Logical("L1") + CompareWithConst("_B", "2") +
         LogicalNot("L2") + LoadWord("_C") + kTestValue + Logical("L1") + Label("L2") +
         Assign("_X", "2") + Jump("L0") + Label("L1")},
    {"NotOfARelationTurnsItsJumps", kConditionVars, "IF NOT (A > B) THEN X := 1;",
     Compare("_A", "_B") + IfJumpTo("L0") + Assign("_X", "1") + Label("L0") + Label("L1")},
    {"NotOfAValue", kConditionVars, "IF NOT X THEN X := 1;",
     LoadWord("_X") + kTestValue + LogicalNot("L0") + Assign("_X", "1") + Label("L0") +
         Label("L1")},
    {"UntilAValue", kConditionVars, "REPEAT X := 3 UNTIL X",
     Label("L1") + Assign("_X", "3") + LoadWord("_X") + kTestValue + Logical("L1") +
         Label("L0")},
    {"AndAfterAChainJoinsItsFalseJumps", kConditionVars, "IF A = B = C AND X THEN X := 0;",
     Compare("_A", "_B") + LogicalNot("L0") + kPush + LoadWord("_C") + kGreater +
         LogicalNot("L0") + LoadWord("_X") + kTestValue + Logical("L0") + Assign("_X", "0") +
         Label("L0") + Label("L1")},
};

// CASE: the value in CaseValue, each label's test jumping to its arm, an empty range nothing.
const std::string kCaseValue = LoadWord("CaseValue") + kPush;

const MainBlockCase kCase[] = {
    {"CaseWithListRangeAndElse", kConditionVars,
     "CASE A OF 1, 3..4: X := 1; 5..2: X := 3 ELSE X := 2; X := 0 END",
     LoadWord("_A") + StoreWord("CaseValue") + kCaseValue + Const("1") + kGreater +
         Logical("L1") + kCaseValue + Const("3") + kPopSub + kPush + Const("1") + kGreater +
         IfNotJumpTo("L1") + Jump("L2") + Label("L1") + Assign("_X", "1") + Jump("L0") +
         Label("L2") + Jump("L5") + Label("L4") + Assign("_X", "3") + Jump("L0") +
         Label("L5") + Assign("_X", "2") + Assign("_X", "0") + Label("L0")},
};

INSTANTIATE_TEST_SUITE_P(Case, Fragment, testing::ValuesIn(kCase), CaseName);

INSTANTIATE_TEST_SUITE_P(Conditions, Fragment, testing::ValuesIn(kConditions), CaseName);

}  // namespace
}  // namespace velmar_test
