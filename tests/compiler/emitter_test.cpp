/*
 * Checks the code emitter against the golden catalogue. The product's op templates, rendered as
 * text, must match the golden file. Every op code must write its golden row with its arguments
 * filled in, and mark that row's library sections. Variable loads and stores pick the one- or
 * two-byte template by the variable's type. Refused operands throw CompileError before anything is
 * written, and the label counter and DecimalText are checked at their limits. Each test builds a
 * fresh StateFixture, so output and section marks never carry from one case to the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/compilation.h"
#include "compiler/tables/symbol_table.h"
#include "state_fixture.h"
#include "tests/support/catalogue_golden.h"

namespace velmar {
namespace {

// The catalogue as the product holds it, laid out as the golden file is.
std::string CatalogueAsGolden() {
    std::string text;
    // Renders one template as a heading line with its section names after the colon, then each of
    // its lines indented by six spaces, the layout the golden file uses.
    auto add = [&text](const std::string& heading, const OpTemplate& row) {
        text += heading + ":";
        for (LibrarySection section : row.Sections)
            text += std::string(" ") + kLibrarySectionNames[section];
        text += "\n";
        for (const char* line : row.Lines) text += std::string("      ") + line + "\n";
    };
    // Only codes for which FindOpTemplate returns a row appear; the four variable templates
    // follow, headed by their byte size.
    for (int op = 0; op < kOpCount; ++op)
        if (const OpTemplate* row = FindOpTemplate(static_cast<uint8_t>(op)))
            add("row " + std::to_string(op), *row);
    add("load 1", kLoadVarByte);
    add("load 2", kLoadVarWord);
    add("store 1", kStoreVarByte);
    add("store 2", kStoreVarWord);
    return text;
}

TEST(EmitterTest, TheCatalogueIsTheGoldenOne) {
    EXPECT_EQ(CatalogueAsGolden(), velmar_test::GoldenCatalogueText());
}

void DeclareTestSymbols(CompilerState& state) {
    AddSymbol(state, "_W", tWord, 1, 0, 0, 0);
    AddSymbol(state, "_B", tByte, 1, 0, 0, 0);
    AddSymbol(state, "_S", tString, 1, 1, 10, 1);
    AddSymbol(state, "_AB", tArrayByte, 1, 1, 5, 1);
    AddSymbol(state, "_L", tLong, 1, 0, 0, 0);
    AddSymbol(state, "_P", tVoid, 0, 0, 0, 0);
}

std::set<std::string> MarkedSections(const CompilerState& state) {
    std::set<std::string> marked;
    // Starts at row 1, so row 0 never enters the set.
    for (int row = 1; row < kLibrarySectionCount; ++row)
        if (state.LibrarySections[row].Used) marked.insert(state.LibrarySections[row].Name);
    return marked;
}

// Every code writes the golden lines of its row, filled with its arguments, and marks the
// row's sections; a code without a row writes and marks nothing.
TEST(EmitterTest, WritesEachRowsLinesAndMarksItsSections) {
    for (int op = 0; op < 256; ++op) {
        // These codes are skipped in the sweep; the variable load and store need declared symbols
        // and have their own test below.
        if (op == opLabel || op == opLoopLabel || op == opWhileLabel || op == opAsmLine ||
            op == opLoadVar ||
            op == opStoreVar)
            continue;
        // A fresh fixture per code, so each output and set of marks belongs to that code alone.
        StateFixture fixture;
        CompilerState& state = fixture.State();
        state.StringTarget = "_S";
        EmitOp(state, static_cast<uint8_t>(op), -7, "_T");
        auto row = velmar_test::GoldenCatalogue().find("row " + std::to_string(op));
        bool written = row != velmar_test::GoldenCatalogue().end();
        EXPECT_EQ(fixture.Output(),
                  written ? velmar_test::CatalogueFragment(row->first, "_T", "-7", "_S") : "") << op;
        std::set<std::string> sections;
        if (written) sections.insert(row->second.sections.begin(), row->second.sections.end());
        EXPECT_EQ(MarkedSections(state), sections) << op;
        // libAll is marked whether or not the code has a row.
        EXPECT_TRUE(state.LibrarySections[libAll].Used);
    }
}

// Plain variables move by the Size of their type: _STRING and _ARRAYBYTE too.
TEST(EmitterTest, LoadsAndStoresByTheVariablesSize) {
    const std::pair<const char*, const char*> kSizes[] = {
        {"_W", "2"}, {"_S", "2"}, {"_B", "1"}, {"_AB", "1"}};
    // Each name is loaded then stored; _W and _S take the two-byte templates, _B and _AB the
    // one-byte ones.
    for (const auto& [name, size] : kSizes) {
        StateFixture fixture;
        DeclareTestSymbols(fixture.State());
        EmitOp(fixture.State(), opLoadVar, 0, name);
        EmitOp(fixture.State(), opStoreVar, 0, name);
        EXPECT_EQ(fixture.Output(), velmar_test::CatalogueFragment(std::string("load ") + size, name) +
                                        velmar_test::CatalogueFragment(std::string("store ") + size, name))
            << name;
    }
}

TEST(EmitterTest, LabelLineStandsAtTheStartOfTheLine) {
    StateFixture fixture;
    EmitOp(fixture.State(), 26, 0, "MAIN");
    EXPECT_EQ(fixture.Output(), "MAIN\r\n");
}

TEST(EmitterTest, ConditionalJumpsSpendALabelNumber) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    EXPECT_EQ(NewLabel(state), "L0");
    // After L0 the next label would be L1; the four codes together spend L1 and L2, so the next
    // fresh label is L3.
    EmitOp(state, 28, 0, "L0");
    EmitOp(state, 29, 0, "L0");
    EmitOp(state, 32, 0, "L0");
    EmitOp(state, 33, 0, "L0");
    EXPECT_EQ(NewLabel(state), "L3");
}

TEST(EmitterTest, MarksStayUntilTheNextReset) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    EmitOp(state, opPrintNumber);
    EmitOp(state, opSetBorder);
    const std::vector<std::string>& printNumber =
        velmar_test::GoldenCatalogue().at("row 37").sections;
    // Marks from the first code are still set after the second, and the expected set is exactly
    // the sections of golden row 37.
    EXPECT_EQ(MarkedSections(state), std::set<std::string>(printNumber.begin(), printNumber.end()));
}

struct EmitErrorCase {
    int op;
    std::string name;
    std::string message;
};

class EmitterErrorTest : public testing::TestWithParam<EmitErrorCase> {};

TEST_P(EmitterErrorTest, RefusesAndWritesNothing) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    DeclareTestSymbols(state);
    // The catch checks the message and rethrows, so EXPECT_THROW still sees a CompileError.
    EXPECT_THROW(
        try { EmitOp(state, static_cast<uint8_t>(GetParam().op), 0, GetParam().name); } catch (
            const CompileError& error) {
            EXPECT_EQ(error.Message(), GetParam().message);
            throw;
        },
        CompileError);
    // Refusal comes before any line is written.
    EXPECT_EQ(fixture.Output(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, EmitterErrorTest,
                         testing::Values(EmitErrorCase{5, "_L", "Illegal variable type"},
                                         EmitErrorCase{20, "_P", "Illegal variable type"},
                                         EmitErrorCase{5, "_X", "identifier Expected"},
                                         EmitErrorCase{20, "_X", "identifier Expected"}));

TEST(LabelTest, MoreThan65536LabelsAreRefused) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    // Labels L0 to L65535 are all accepted; the 65537th request throws.
    for (int label = 0; label < 65536; ++label) NewLabel(state);
    try {
        NewLabel(state);
        FAIL();
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Message(), "Too many labels");
    }
}

TEST(DecimalTextTest, SignedWithoutPadding) {
    EXPECT_EQ(DecimalText(-5), "-5");
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(23900), "23900");
    // The most negative int32 prints in full.
    EXPECT_EQ(DecimalText(INT32_MIN), "-2147483648");
}

}  // namespace
}  // namespace velmar
