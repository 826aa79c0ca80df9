// The standard names: each built-in where it may stand, with constant and computed
// arguments; a program's own declaration of the name first; a wrong number of arguments.
#include "compiler/codegen/op_catalogue.h"
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Z: ARRAYSTRING[2, 3] makes a string element 4 bytes, its length plus one, which is the stride
// AddrOfAStringElement expects.
const char kVars[] = "X, Y: WORD; B: BYTE; A: ARRAYBYTE[4]; W: ARRAYWORD[2, 3]; S: STRING[5];"
                     " Z: ARRAYSTRING[2, 3];";
// The lines for X + 1, which several rows use as a computed address or argument; the sum ends in
// HL.
const std::string kXPlus1 = LoadWord("_X") + kPush + Const("1") + kAdd;

// A constant address picks a catalogue row that takes the address as its operand, while a computed
// one picks a row that takes it from HL: PEEK(23560) is Row(66, "23560") and PEEK(X + 1) is
// kXPlus1 then Row(65). The hex $5C08 is folded to the same 23560, and PEEK(PEEK(1)) uses the
// constant row inside and the computed row outside. POKE and DPOKE to a computed address end in
// the plain indirect stores rather than a row.
const MainBlockCase kMemory[] = {
    {"PeekConstantIsAByteLoad", kVars, "X := PEEK(23560)", Row(66, "23560") + StoreWord("_X")},
    {"PeekHexConstant", kVars, "X := PEEK($5C08)", Row(66, "23560") + StoreWord("_X")},
    {"PeekComputed", kVars, "B := PEEK(X + 1)", kXPlus1 + Row(65) + StoreByte("_B")},
    {"PeekOfNumberThenOperator", kVars, "X := PEEK(2 * X)",
     Const("2") + kPush + LoadWord("_X") + kMultiply + Row(65) + StoreWord("_X")},
    {"PeekInsideAnExpression", kVars, "X := 1 + PEEK(X)",
     Const("1") + kPush + LoadWord("_X") + Row(65) + kAdd + StoreWord("_X")},
    {"PeekInACondition", kVars, "IF PEEK(X) = 3 THEN X := 1",
     LoadWord("_X") + Row(65) + kPush + Const("3") + kGreater + LogicalNot("L0") + Const("1") +
         StoreWord("_X") + Label("L0") + Label("L1")},
    {"PeekOfPeek", kVars, "X := PEEK(PEEK(1))", Row(66, "1") + Row(65) + StoreWord("_X")},
    {"DpeekConstant", kVars, "X := DPEEK(23672)", Row(68, "23672") + StoreWord("_X")},
    {"DpeekComputed", kVars, "X := DPEEK(X + 1)", kXPlus1 + Row(67) + StoreWord("_X")},
    {"PokeConstantIsAByteStore", kVars, "POKE(16384, X)", LoadWord("_X") + Row(69, "16384")},
    {"PokeComputed", kVars, "POKE(X + 1, 255)", kXPlus1 + kPush + Const("255") + kStoreByteIndirect},
    {"DpokeConstant", kVars, "DPOKE(23672, 0)", Const("0") + Row(70, "23672")},
    {"DpokeComputed", kVars, "DPOKE(X + 1, Y)", kXPlus1 + kPush + LoadWord("_Y") + kStoreWordIndirect},
    {"WriteAPeek", kVars, "WRITE(PEEK(1))", Row(66, "1") + kPrintNumber},
    {"AddrOfVariablesAndArrays", kVars, "X := ADDR(Y); X := ADDR(S); X := ADDR(A)",
     Row(6, "_Y") + StoreWord("_X") + Row(6, "_S") + StoreWord("_X") + Row(6, "_A") + StoreWord("_X")},
    {"AddrOfAnElement", kVars, "X := ADDR(W[2, X])",
     Const("2") + RowOffsetWord("3") + kPush + LoadWord("_X") + ElementAddressWord("_W") +
         Row(71) + StoreWord("_X")},
    {"AddrOfAStringElement", kVars, "X := ADDR(Z[2])",
     Const("2") + StringElementAddress("4", "_Z") + Row(6, "(addr_array_string)") + StoreWord("_X")},
    // A program's own names are its own.
    {"OwnVariableNamedPeek", "PEEK, X: WORD;", "X := PEEK; PEEK := X",
     LoadWord("_PEEK") + StoreWord("_X") + LoadWord("_X") + StoreWord("_PEEK")},
    {"OwnArrayNamedPoke", "POKE: ARRAYBYTE[2];", "POKE[1] := 2",
     kLoadZero + kPush + Const("1") + ElementAddressByte("_POKE") + Const("2") + kStoreByteIndirect},
};

INSTANTIATE_TEST_SUITE_P(StandardNames, Fragment, testing::ValuesIn(kMemory), CaseName);

// FRAMES compiles to the same lines as DPEEK(23672), and RANDOMIZE with no argument uses those
// lines as its seed.
const std::string kFrames = Row(68, "23672");

// Arguments are evaluated left to right, each but the last pushed and the last left in HL before
// the row runs: BEEP(100, X) loads 100, pushes it, then loads X. Row takes a catalogue entry,
// given here by its velmar:: name and above by number.
const MainBlockCase kMachine[] = {
    {"Inkey", kVars, "X := INKEY", Row(velmar::opInkey) + StoreWord("_X")},
    {"InkeyInACondition", kVars, "IF INKEY = 32 THEN X := 1",
     Row(velmar::opInkey) + kPush + Const("32") + kGreater + LogicalNot("L0") + Const("1") + StoreWord("_X") +
         Label("L0") + Label("L1")},
    {"KeyDownConstant", kVars, "X := KEYDOWN(81)", Const("81") + Row(velmar::opKeyDown) + StoreWord("_X")},
    {"KeyDownComputed", kVars, "B := KEYDOWN(X + 1)", kXPlus1 + Row(velmar::opKeyDown) + StoreByte("_B")},
    {"Frames", kVars, "X := FRAMES - X", kFrames + kPush + LoadWord("_X") + kPopSub + StoreWord("_X")},
    {"Random", kVars, "X := RANDOM(6) + 1", Const("6") + Row(velmar::opRandom) + kPush + Const("1") + kAdd + StoreWord("_X")},
    {"RandomizeFromTheFrames", kVars, "RANDOMIZE", kFrames + Row(velmar::opRandomize)},
    {"RandomizeWithASeed", kVars, "RANDOMIZE(X * 2)", LoadWord("_X") + kPush + Const("2") + kMultiply + Row(velmar::opRandomize)},
    {"Beep", kVars, "BEEP(100, X)", Const("100") + kPush + LoadWord("_X") + Row(velmar::opBeep)},
    {"PlotAndUnplot", kVars, "PLOT(X, 5); UNPLOT(1, X + 1)",
     LoadWord("_X") + kPush + Const("5") + Row(velmar::opPlot) + Const("1") + kPush + kXPlus1 + Row(velmar::opUnplot)},
    {"PointInAnExpression", kVars, "X := 1 + POINT(X, 2)",
     Const("1") + kPush + LoadWord("_X") + kPush + Const("2") + Row(velmar::opPoint) + kAdd + StoreWord("_X")},
    {"Line", kVars, "LINE(0, X, 255, 191)",
     Const("0") + kPush + LoadWord("_X") + kPush + Const("255") + kPush + Const("191") + Row(velmar::opLine)},
    {"OwnVariablesNamedLikeThem", "INKEY, FRAMES, RANDOM: WORD;", "INKEY := FRAMES + RANDOM",
     LoadWord("_FRAMES") + kPush + LoadWord("_RANDOM") + kAdd + StoreWord("_INKEY")},
};

INSTANTIATE_TEST_SUITE_P(MachineNames, Fragment, testing::ValuesIn(kMachine), CaseName);

TEST(StandardNames, OwnProcedureOfTheNameIsCalled) {
    // A declared procedure named POKE is called like any routine, so the output must hold a call
    // of _POKE instead of the built-in's lines.
    Compilation result = CompileSource("PROCEDURE POKE; BEGIN END; BEGIN POKE END.");
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_NE(result.output.find(Code({"call   _POKE"})), std::string::npos);
}

// A source with a wrong argument count and the line its error must be reported on.
struct ArgumentCountCase {
    const char* source;
    int line;
};

// The error is reported where the list shows it: at the surplus argument's comma, or at the
// closing parenthesis or the token that comes instead of the list.
TEST(StandardNames, WrongNumberOfArgumentsEndsTheCompilation) {
    const ArgumentCountCase cases[] = {
        {"VAR X: WORD; BEGIN X := PEEK(1, 2) END.", 1},
        {"VAR X: WORD; BEGIN X := PEEK END.", 1},
        {"VAR X: WORD; BEGIN\nX := DPEEK\n+ 1 END.", 3},
        {"BEGIN POKE(1) END.", 1},
        {"BEGIN\nPOKE(1,\n2,\n3) END.", 3},
        {"BEGIN POKE END.", 1},
        {"BEGIN DPOKE(1, 2, 3) END.", 1},
        {"VAR X: WORD; BEGIN X := ADDR(X, X) END.", 1},
        {"VAR X: WORD; BEGIN X := INKEY(1) END.", 1},
        {"VAR X: WORD; BEGIN X := RANDOM END.", 1},
        {"BEGIN RANDOMIZE(1, 2) END.", 1},
        {"BEGIN BEEP(1) END.", 1},
        {"BEGIN LINE(1, 2, 3) END.", 1},
        {"VAR X: WORD; BEGIN X := POINT(1, 2, 3) END.", 1},
    };
    // Runs every case even after one fails, and streams the source so the failing case can be told
    // apart.
    for (const ArgumentCountCase& c : cases) {
        Compilation result = CompileSource(c.source);
        EXPECT_EQ(result.errorMessage, "Wrong number of parameters") << c.source;
        EXPECT_EQ(result.errorLine, c.line) << c.source;
    }
}

TEST(StandardNames, MisplacedNamesAreRefused) {
    // Each source uses a built-in where it may not stand, or gives ADDR something that is not a
    // variable, and must end with exactly this message.
    const std::pair<const char*, const char*> cases[] = {
        {"BEGIN PEEK(1) END.", "identifier Expected"},        // a function as a statement
        {"VAR X: WORD; BEGIN X := POKE(1, 2) END.", "identifier Expected"},  // and the reverse
        {"VAR X: WORD; BEGIN X := ADDR(5) END.", "identifier Expected"},
        {"VAR X: WORD; BEGIN X := ADDR(Q) END.", "identifier Expected"},
        {"VAR X: WORD; BEGIN X := PEEK() END.", "Error in expression"},
    };
    // The structured binding splits each pair into the source and its expected message.
    for (const auto& [source, message] : cases)
        EXPECT_EQ(CompileSource(source).errorMessage, message) << source;
}

}  // namespace
}  // namespace velmar_test
