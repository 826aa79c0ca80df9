// Blocks and control statements: label drawing, ExitLabel wiring, FOR limit variables.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"

namespace velmar_test {
namespace {

const char kVars[] = "A, B, C, I, X: WORD; Y: BYTE;";

// These are the expected lines of a word assignment from a constant: the constant is loaded, then
// stored as a word. It suits every variable of kVars but Y, whose cases spell out Const and
// StoreByte instead.
std::string Assign(const std::string& name, const std::string& number) {
    return Const(number) + StoreWord(name);
}
// X := X + I and I := I + 1, as the worked examples write them.
const std::string kAddIToX = LoadWord("_X") + kPush + LoadWord("_I") + kAdd + StoreWord("_X");
// The While and Repeat cases share this. A FOR loop's step is expected as a single IncConst row
// instead, except for the byte loop variable Y, which repeats this shape with byte loads and
// stores.
const std::string kIncrementI = LoadWord("_I") + kPush + Const("1") + kAdd + StoreWord("_I");
// Every relation in these cases ends in the same kGreater row, whatever its operator; the operator
// shows only in the rows that follow. Traced through the table: A = B is followed by LogicalNot, A
// > B by IfNotJumpTo, I < 10 by Logical and IfJumpTo, and A >= B by Logical on a local label L0_1,
// then IfNotJumpTo, then that label.
std::string Compare(const std::string& left, const std::string& right) {
    return LoadWord(left) + kPush + LoadWord(right) + kGreater;
}

const MainBlockCase kStatements[] = {
    {"EmptyBlock", kVars, "", ""},
    {"OnlySemicolons", kVars, ";;;", ""},
    {"StatementsWithoutSeparator", kVars, "X := 1 Y := 2", Assign("_X", "1") + Const("2") +
                                                             StoreByte("_Y")},
    {"NestedBlocks", kVars, "BEGIN ; BEGIN X := 1 END; END", Assign("_X", "1")},
    {"IfElse", kVars, "IF A = B THEN X := 1 ELSE X := 2",
     Compare("_A", "_B") + LogicalNot("L0") + Assign("_X", "1") + Jump("L1") + Label("L0") +
         Assign("_X", "2") + Label("L1")},
    {"IfWithoutElseSpendsALabel", kVars, "IF A > B THEN X := 1; IF A = B THEN X := 2;",
     Compare("_A", "_B") + IfNotJumpTo("L0") + Assign("_X", "1") + Label("L0") + Label("L1") +
         Compare("_A", "_B") + LogicalNot("L3") + Assign("_X", "2") + Label("L3") +
         Label("L4")},
    {"ElseBelongsToTheInnerIf", kVars, "IF A = B THEN IF A = C THEN X := 1 ELSE X := 2;",
     Compare("_A", "_B") + LogicalNot("L0") + Compare("_A", "_C") + LogicalNot("L2") +
         Assign("_X", "1") + Jump("L3") + Label("L2") + Assign("_X", "2") + Label("L3") +
         Label("L0") + Label("L1")},
    {"IfWithoutElseBeforeEnd", kVars, "BEGIN IF A = B THEN X := 1 END",
     Compare("_A", "_B") + LogicalNot("L0") + Assign("_X", "1") + Label("L0") + Label("L1")},
    {"IfWithoutElseBeforeUntil", kVars, "REPEAT IF A = B THEN X := 1 UNTIL X = 1",
     Label("L1") + Compare("_A", "_B") + LogicalNot("L2") + Assign("_X", "1") + Label("L2") +
         Label("L3") + LoadWord("_X") + kPush + Const("1") + kGreater + LogicalNot("L1") +
         Label("L0")},
    {"IfWithoutElseBeforeAStatement", kVars, "IF A = B THEN X := 1 X := 2",
     Compare("_A", "_B") + LogicalNot("L0") + Assign("_X", "1") + Label("L0") + Label("L1") +
         Assign("_X", "2")},
    {"While", kVars, "WHILE I < 10 DO I := I + 1",
     Label("L0") + LoadWord("_I") + kPush + Const("10") + kGreater + Logical("L1") +
         IfJumpTo("L1") + kIncrementI + Jump("L0") + Label("L1")},
    {"WhileWithoutRelationTestsItsValue", kVars, "WHILE X DO X := 1",
     Label("L0") + LoadWord("_X") + kTestValue + Logical("L1") + Assign("_X", "1") +
         Jump("L0") + Label("L1")},
    {"IfInsideWhileDrawsLaterLabels", kVars, "WHILE A < B DO IF A = C THEN X := 1;",
     Label("L0") + Compare("_A", "_B") + Logical("L1") + IfJumpTo("L1") +
         Compare("_A", "_C") + LogicalNot("L3") + Assign("_X", "1") + Label("L3") +
         Label("L4") + Jump("L0") + Label("L1")},
    {"Repeat", kVars, "REPEAT I := I + 1; UNTIL I = 10",
     Label("L1") + kIncrementI + LoadWord("_I") + kPush + Const("10") + kGreater +
         LogicalNot("L1") + Label("L0")},
    {"RepeatWithoutSemicolons", kVars, "REPEAT I := I + 1 X := I UNTIL I = 10",
     Label("L1") + kIncrementI + LoadWord("_I") + StoreWord("_X") + LoadWord("_I") + kPush +
         Const("10") + kGreater + LogicalNot("L1") + Label("L0")},
    {"RepeatWithOnlySemicolons", kVars, "REPEAT ;; UNTIL A = B",
     Label("L1") + Compare("_A", "_B") + LogicalNot("L1") + Label("L0")},
    {"RepeatWithEmptyBody", kVars, "REPEAT UNTIL A = B",
     Label("L1") + Compare("_A", "_B") + LogicalNot("L1") + Label("L0")},
    {"RepeatBodyIfDoesNotRedirectUntil", kVars, "REPEAT IF A = B THEN X := 1; UNTIL A > B",
     Label("L1") + Compare("_A", "_B") + LogicalNot("L2") + Assign("_X", "1") + Label("L2") +
         Label("L3") + Compare("_A", "_B") + IfNotJumpTo("L1") + Label("L0")},
    {"For", kVars, "FOR I := 1 TO 10 DO X := X + I",
     Assign("_I", "1") + Assign("Lim_I", "10") + Label("L0") + Compare("_I", "Lim_I") +
         IfJumpTo("L1") + kAddIToX + IncConst("_I", "1") + Jump("L0") + Label("L1")},
    {"TwoForsShareTheLimitVariable", kVars,
     "FOR I := 1 TO 2 DO X := 1; FOR I := A TO B DO X := 2",
     Assign("_I", "1") + Assign("Lim_I", "2") + Label("L0") + Compare("_I", "Lim_I") +
         IfJumpTo("L1") + Assign("_X", "1") + IncConst("_I", "1") + Jump("L0") + Label("L1") +
         LoadWord("_A") + StoreWord("_I") + LoadWord("_B") + StoreWord("Lim_I") + Label("L3") +
         Compare("_I", "Lim_I") + IfJumpTo("L4") + Assign("_X", "2") + IncConst("_I", "1") +
         Jump("L3") + Label("L4")},
    {"ByteLoopVariableIncrementsItsByteOnly", kVars, "FOR Y := 1 TO 3 DO X := Y",
     Const("1") + StoreByte("_Y") + Assign("Lim_Y", "3") + Label("L0") + LoadByte("_Y") +
         kPush + LoadWord("Lim_Y") + kGreater + IfJumpTo("L1") + LoadByte("_Y") +
         StoreWord("_X") + LoadByte("_Y") + kPush + Const("1") + kAdd + StoreByte("_Y") +
         Jump("L0") + Label("L1")},
    {"SecondGreaterOrEqualUnderOneLabel", kVars, "IF A >= B >= C THEN X := 1;",
     Compare("_A", "_B") + Logical("L0_1") + IfNotJumpTo("L0") + Label("L0_1") + kPush +
         LoadWord("_C") + kGreater + Logical("L0_2") + IfNotJumpTo("L0") + Label("L0_2") +
         Assign("_X", "1") + Label("L0") + Label("L1")},
    {"EachIfHasItsOwnLocalLabels", kVars,
     "IF A >= B THEN X := 1; IF A >= B THEN X := 2;",
     Compare("_A", "_B") + Logical("L0_1") + IfNotJumpTo("L0") + Label("L0_1") +
         Assign("_X", "1") + Label("L0") + Label("L1") + Compare("_A", "_B") +
         Logical("L3_1") + IfNotJumpTo("L3") + Label("L3_1") + Assign("_X", "2") +
         Label("L3") + Label("L4")},
    {"WordsInAnyLetterCase", "count: word;", "begin Count := COUNT + 1 End",
     LoadWord("_COUNT") + kPush + Const("1") + kAdd + StoreWord("_COUNT")},
    {"WordsStartingWithKeywords", "DONE, ENDX, FORM, _, _1: WORD;", "DONE := ENDX + FORM; _ := _1",
     LoadWord("_ENDX") + kPush + LoadWord("_FORM") + kAdd + StoreWord("_DONE") +
         LoadWord("__1") + StoreWord("__")},
    {"ProcedureCall", "X: WORD;\r\nPROCEDURE Show; BEGIN END;", "Show; show",
     Code({"call   _SHOW", "call   _SHOW"})},
    {"VoidVariableNeverCalled", "V: VOID; X: WORD;", "X := 1", Assign("_X", "1")},
};

// Runs each row of kStatements as its own test of the Fragment fixture, with CaseName giving each
// test its name.
INSTANTIATE_TEST_SUITE_P(Statements, Fragment, testing::ValuesIn(kStatements), CaseName);

}  // namespace
}  // namespace velmar_test
