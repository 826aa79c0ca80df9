// WRITE, WRITELN, READ, READLN and the screen statements.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"

namespace velmar_test {
namespace {

// Declarations shared by the cases; their sizes show up in the expected lines: S: STRING[8] reads
// with limit 8, Z: ARRAYSTRING[3, 10] reads elements with limit 10 and steps 11 bytes per element,
// its length plus one, and M: ARRAYWORD[2, 3] has a row offset of 3.
const char kVars[] = "A, B: WORD; N: BYTE; S: STRING[8]; Z: ARRAYSTRING[3, 10];"
                     " U: ARRAYWORD[4]; M: ARRAYWORD[2, 3]; G: ARRAYBYTE[5];";
// Once StringElementAddress has computed a string element's address, later lines reach the element
// through this cell, so AppendString and ReadString take it as their operand.
const char kElement[] = "(addr_array_string)";

// A string expression is written by building it in string_temp: clear it, append each part with
// limit 255, then print string_temp. A lone literal skips this and prints straight from its pool
// row, as in WritelnLiteralAndByte.
std::string StringTemp(const std::string& appends) {
    return ClearString("string_temp") + appends + PrintString("string_temp");
}

// Notable rows: -A compiles as 0 - A; each literal gets its own pool row even when the text
// repeats; READ of a whole string array reads through addr_array_string with no index lines; a
// read limit is the declared length capped at 255, so STRING[300] reads with 255 and STRING[0]
// with 0. GotoXY halves its column with srl l and moves the bit shifted out into half_tile_screen
// by rla: a column of 5 gives col_screen 2 and half_tile_screen 1. Border keeps only the low three
// bits with and 7.
const MainBlockCase kScreenAndKeyboard[] = {
    {"BareWrite", kVars, "WRITE", ""},
    {"BareWriteln", kVars, "WRITELN", kNewLine},
    {"BareRead", kVars, "READ", ""},
    {"BareReadln", kVars, "READLN", kNewLine},
    {"WriteNumber", kVars, "WRITE(A + 1)", LoadWord("_A") + kPush + Const("1") + kAdd +
                                               kPrintNumber},
    {"WriteNegatedNumber", kVars, "WRITE(-A)",
     kLoadZero + kPush + LoadWord("_A") + kPopSub + kPrintNumber},
    {"TrailingCommaAccepted", kVars, "WRITE(1,)", Const("1") + kPrintNumber},
    {"WritelnLiteralAndByte", kVars, "WRITELN('Hi', N)",
     PrintString("_STR0") + LoadByte("_N") + kPrintNumber + kNewLine},
    {"EveryLiteralTakesAPoolRow", kVars, "WRITE('a', 'a')",
     PrintString("_STR0") + PrintString("_STR1")},
    {"WriteStringVariable", kVars, "WRITE(S)",
     StringTemp(AppendString("_S", "string_temp", "255"))},
    {"WriteStringExpression", kVars, "WRITE(S + 'x' + Z[2])",
     StringTemp(AppendString("_S", "string_temp", "255") +
                AppendString("_STR0", "string_temp", "255") + Const("2") +
                StringElementAddress("11", "_Z") + AppendString(kElement, "string_temp", "255"))},
    {"WriteEmptyLiteral", kVars, "WRITE('')", PrintString("_STR0")},
    {"WriteLiteralFirstInAStringExpression", kVars, "WRITELN('Hello ' + S + '!', 'x')",
     StringTemp(AppendString("_STR0", "string_temp", "255") +
                AppendString("_S", "string_temp", "255") +
                AppendString("_STR1", "string_temp", "255")) +
         PrintString("_STR2") + kNewLine},
    {"WriteLiteralsJoined", kVars, "WRITE('a' + Z[1] + '')",
     StringTemp(AppendString("_STR0", "string_temp", "255") + Const("1") +
                StringElementAddress("11", "_Z") + AppendString(kElement, "string_temp", "255"))},
    {"ReadByte", kVars, "READ(N)", ReadNumber("_N")},
    {"ReadTrailingCommaAccepted", kVars, "READ(N,)", ReadNumber("_N")},
    {"ReadlnStringAndByte", kVars, "READLN(S, N)",
     ReadString("_S", "8") + ReadNumber("_N") + kNewLine},
    {"ReadWord", kVars, "READ(A)", kReadValue + StoreWord("_A")},
    {"ReadlnWordAndByte", kVars, "READLN(A, N)",
     kReadValue + StoreWord("_A") + ReadNumber("_N") + kNewLine},
    {"ReadWordElement", kVars, "READ(U[A])",
     kLoadZero + kPush + LoadWord("_A") + ElementAddressWord("_U") + kReadValue +
         kStoreWordIndirect},
    {"ReadWordElementOfTwoIndices", kVars, "READ(M[A, 2])",
     LoadWord("_A") + RowOffsetWord("3") + kPush + Const("2") + ElementAddressWord("_M") +
         kReadValue + kStoreWordIndirect},
    {"ReadByteElementKeepsTheLowByte", kVars, "READ(G[1])",
     kLoadZero + kPush + Const("1") + ElementAddressByte("_G") + kReadValue +
         kStoreByteIndirect},
    {"ReadElementThenItsIndex", kVars, "READ(U[A], A)",
     kLoadZero + kPush + LoadWord("_A") + ElementAddressWord("_U") + kReadValue +
         kStoreWordIndirect + kReadValue + StoreWord("_A")},
    {"ReadStringElement", kVars, "READ(Z[2])",
     Const("2") + StringElementAddress("11", "_Z") + ReadString(kElement, "10")},
    {"ReadStringArrayWithoutIndex", kVars, "READ(Z)", ReadString(kElement, "10")},
    {"ReadTakesAtMost255Characters", "L: STRING[300]; M: ARRAYSTRING[2, 300];", "READ(L, M)",
     ReadString("_L", "255") + ReadString(kElement, "255")},
    {"ReadIntoEmptyStrings", "E: STRING[0]; F: ARRAYSTRING[2, 0];", "READ(E, F)",
     ReadString("_E", "0") + ReadString(kElement, "0")},
    {"GotoXY", kVars, "GOTOXY(A, B + 1)",
     LoadWord("_A") +
         Code({"xor    a", "srl    l", "rla", "ld     (half_tile_screen),a", "ld     a,l",
               "ld     (col_screen),a"}) +
         LoadWord("_B") + kPush + Const("1") + kAdd +
         Code({"ld     a,l", "ld     (row_screen),a"})},
    {"ClrScr", kVars, "CLRSCR", Code({"call  clrscr"})},
    {"Color", kVars, "COLOR(A)", LoadWord("_A") + Code({"ld    a,l", "ld    (attr_screen),a"})},
    {"Border", kVars, "BORDER(2)", Const("2") + Code({"ld    a,l", "and   7", "call  8859"})},
    {"Pause", kVars, "PAUSE(A * 2)",
     LoadWord("_A") + kPush + Const("2") + kMultiply + Code({"call  pause"})},
    {"Window", kVars, "WINDOW(1, 2, 30, A)",
     Const("1") + Code({"ld    a,l", "ld    (col_window),a"}) + Const("2") +
         Code({"ld    a,l", "ld    (row_window),a"}) + Const("30") +
         Code({"ld    a,l", "ld    (width_window),a"}) + LoadWord("_A") +
         Code({"ld    a,l", "ld    (heigth_window),a", "call  window"})},
};

// Each row gives a case name, declarations, statements and the lines the main block must hold;
// CaseName turns the first into the test's suffix.
INSTANTIATE_TEST_SUITE_P(ScreenAndKeyboard, Fragment, testing::ValuesIn(kScreenAndKeyboard),
                         CaseName);

}  // namespace
}  // namespace velmar_test
