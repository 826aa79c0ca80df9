// The library block: which sections each statement marks, and how "libasm.lib" is copied
// (markers, names, switches, line ends, a missing file).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"
#include "tests/support/fixture_library.h"

namespace velmar_test {
namespace {

// One case: statements compiled with one fixed set of declarations, and the fixture-library rows
// whose sections those statements must cause to be copied.
struct MarkingCase {
    std::string name;
    std::string statements;
    std::set<int> rows;  // besides row 0, which every compilation copies
};

void PrintTo(const MarkingCase& c, std::ostream* out) { *out << c.statements; }

class SectionMarks : public testing::TestWithParam<MarkingCase> {};

// The library block must equal the fixture's block for exactly these rows. A statement that marks
// an extra section therefore fails just as surely as one that misses a section.
TEST_P(SectionMarks, CopyExactlyTheMarkedSections) {
    Compilation result = CompileSource(ProgramSource(
        "A, B: WORD; N: BYTE; S, T: STRING[5]; Z: ARRAYSTRING[2, 3]; U: ARRAYWORD[4];"
        " M: ARRAYWORD[2, 2];",
        GetParam().statements));
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    std::set<int> rows = GetParam().rows;
    // Row 0 is copied by every compilation, so it is added here instead of being listed in each
    // case; a std::set ignores it if already present.
    rows.insert(0);
    EXPECT_EQ(LibraryBlock(result.output), FixtureLibraryBlock(rows));
}

// Row sets shared by several cases, extended with Join; for example, WRITE(S) needs kPrintString
// plus rows 15 and 16.
const std::set<int> kPrintNumber = {1, 2, 3, 4, 5, 8, 9, 10, 11};
const std::set<int> kPrintString = {2, 3, 4, 5, 8, 9, 10};
const std::set<int> kReadString = {2, 3, 4, 5, 8, 9, 10, 11, 15, 18};

// rows is taken by value, so the caller's set is left unchanged and the union is returned.
std::set<int> Join(std::set<int> rows, const std::set<int>& more) {
    rows.insert(more.begin(), more.end());
    return rows;
}

// Divide and Modulo both mark row 7. A one-index element needs no section, while a two-index
// element marks row 6, the same row as Multiply.
const MarkingCase kMarks[] = {
    {"Nothing", "A := B + 1 - 2", {}},
    {"Multiply", "A := A * B", {6}},
    {"Divide", "A := A / B", {7}},
    {"Modulo", "A := A % B", {7}},
    {"OneIndexArrayNeedsNoMultiply", "A := U[1]", {}},
    {"TwoIndexArray", "A := M[1, 2]", {6}},
    {"PrintNumber", "WRITE(A)", kPrintNumber},
    {"NewLine", "WRITELN", {3, 4, 5, 9, 10}},
    {"PrintLiteral", "WRITE('a')", kPrintString},
    {"PrintString", "WRITE(S)", Join(kPrintString, {15, 16})},
    {"PrintStringElement", "WRITE(Z[1])", Join(kPrintString, {6, 15, 16, 17})},
    {"GotoXY", "GOTOXY(1, 2)", {10}},
    {"Color", "COLOR(1)", {10}},
    {"Border", "BORDER(1)", {}},
    {"ClrScr", "CLRSCR", {12}},
    {"Pause", "PAUSE(1)", {13}},
    {"Window", "WINDOW(1, 2, 3, 4)", {10, 14}},
    {"ReadString", "READ(S)", kReadString},
    {"ReadStringElement", "READ(Z[1])", Join(kReadString, {6, 17})},
    {"ReadStringArrayWithoutIndex", "READ(Z)", kReadString},
    {"ReadNumber", "READ(N)", Join(kReadString, {6, 19, 20})},
    {"ReadWord", "READ(A)", Join(kReadString, {6, 19, 20})},
    {"ReadWordElement", "READ(U[1])", Join(kReadString, {6, 19, 20})},
    {"AppendToString", "S := T", {16}},
    {"StringBuiltInStringTemp", "S := T + S", {15, 16}},
    {"EmptyAssignment", "S := ''", {}},
    {"AssignToStringArrayWithoutIndex", "Z := T", {15, 16, 17}},
    {"AssignToStringElement", "Z[1] := T", {6, 15, 16, 17}},
    {"StringArrayOperandWithoutIndex", "S := Z", {16, 17}},
    {"EmptyLiteralToStringArray", "Z := ''", {15, 16, 17}},
};

INSTANTIATE_TEST_SUITE_P(Library, SectionMarks, testing::ValuesIn(kMarks),
                         [](const testing::TestParamInfo<MarkingCase>& info) {
                             return info.param.name;
                         });

// Every copied line gets CR LF whatever ended it in the library, as CrLfLineEnds shows. The header
// and footer each begin with "\r\r\n".
std::string Block(const std::vector<std::string>& lines) {
    std::string block = "\r\r\n; ***** Library Code ***** \r\n";
    for (const std::string& line : lines) block += line + "\r\n";
    return block + "\r\r\n; ***** Library Ends *****\r\n";
}

struct CopyCase {
    std::string name;
    std::string library;
    std::vector<std::string> copied;  // for a program that marks only _pause
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class LibraryCopy : public testing::TestWithParam<CopyCase> {};

// The program marks only _pause, so each case shows which other lines are copied anyway: lines
// before the first marker and the _all section, as in the first case.
TEST_P(LibraryCopy, FollowsTheSectionMarkers) {
    Compilation result = CompileSourceWithLibrary("BEGIN PAUSE(1) END.", GetParam().library);
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(LibraryBlock(result.output), Block(GetParam().copied));
}

// These cases show the marker rule. Characters three to seven must be "=====", while characters
// two and eight may be anything. The name runs from the ninth character up to a space. An empty
// name switches copying off, and a nine-character line is plain content. A repeated name is copied
// each time it appears. Ctrl-Z ends the library; a CR not followed by LF is content.
const CopyCase kCopies[] = {
    {"LinesBeforeFirstMarkerAndAllSections",
     "pre 1\n\tpre 2\n; ===== _mul_proc x\nmul\n; ===== _all x\n  all\tline\n"
     "; ===== _clrscr x\nclr\n",
     {"pre 1", "\tpre 2", "; ===== _all x", "  all\tline"}},
    {"NoMarkerAtAll", "just\nlines\n", {"just", "lines"}},
    {"NamesAreCaseSensitive", "; ===== _PAUSE x\nP1\n; ===== _pause x\nP2\n",
     {"; ===== _pause x", "P2"}},
    {"NineCharacterLineIsNoMarker",
     "; ===== _pause x\nP\n;x=====xy\n; ===== _clrscr x\nC\n;x=====xy\n",
     {"; ===== _pause x", "P", ";x=====xy"}},
    {"EmptyNameSwitchesCopyingOff", "; ===== _pause x\nP\n; =====  after\nQ\n",
     {"; ===== _pause x", "P"}},
    {"SecondAndEighthCharactersAreFree", ";x=====y_pause rest\nP\n", {";x=====y_pause rest", "P"}},
    {"DuplicateSectionNames",
     "; ===== _pause a\nP1\n; ===== _clrscr b\nC\n; ===== _pause c\nP2\n",
     {"; ===== _pause a", "P1", "; ===== _pause c", "P2"}},
    {"UnknownSectionIsNeverCopied", "; ===== _pause a\nP\n; ===== _nothing b\nN\n",
     {"; ===== _pause a", "P"}},
    {"CrLfLineEnds", "pre\r\n; ===== _pause x\r\n\tP\r\n", {"pre", "; ===== _pause x", "\tP"}},
    {"LastLineWithoutLineEnd", "; ===== _pause x\nP", {"; ===== _pause x", "P"}},
    {"CtrlZEndsTheLibrary", "; ===== _pause x\nP\n\x1a" "after\n", {"; ===== _pause x", "P"}},
    {"CarriageReturnWithoutLineFeedIsContent", "; ===== _pause x\nP\rQ\r\nR\r",
     {"; ===== _pause x", "P\rQ", "R\r"}},
    {"CarriageReturnBeforeCtrlZIsContent", "; ===== _pause x\nP\r\x1a" "after\n",
     {"; ===== _pause x", "P\r"}},
    {"EmptyFile", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Library, LibraryCopy, testing::ValuesIn(kCopies),
                         [](const testing::TestParamInfo<CopyCase>& info) {
                             return info.param.name;
                         });

// The first compilation marks _pause and _clrscr. The second must still produce the fixture block
// for an empty row set, so marks are cleared between compilations.
TEST(LibraryCopy, MarksDoNotCarryOverToTheNextCompilation) {
    ASSERT_TRUE(CompileSource("BEGIN PAUSE(1); CLRSCR END.").compiled);
    Compilation next = CompileSource("BEGIN END.");
    ASSERT_TRUE(next.compiled) << next.errorMessage;
    EXPECT_EQ(LibraryBlock(next.output), FixtureLibraryBlock({}));
}

// std::nullopt compiles with no library file at all. The block keeps only its header and footer,
// and the variable and string-constant areas still appear, each empty.
TEST(LibraryCopy, MissingLibraryGivesTheBareBlock) {
    Compilation result = CompileSourceWithLibrary("BEGIN PAUSE(1) END.", std::nullopt);
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(LibraryBlock(result.output), Block({}));
    EXPECT_EQ(DataAreas(result.output), "\r\r\n; Variable Area\r\n\r\r\n; String constants\r\n");
}

}  // namespace
}  // namespace velmar_test
