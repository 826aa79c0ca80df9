// The catalogue's register columns against its own lines, as the optimiser's model of the
// instructions (register_use.h) and the library's contracts say each line reads and writes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/output_lines.h"
#include "compiler/codegen/routine_contracts.h"
#include "compiler/optimiser/register_use.h"

namespace velmar {
namespace {

// A line of a row as the optimiser reads it, its placeholders filled in.
AsmLine RowLine(const char* text) {
    std::string line = std::regex_replace(text, std::regex(R"(\{(text|target)\})"), "_X");
    line = std::regex_replace(line, std::regex(R"(\{number\})"), "1");
    AsmLine parsed = ParseAsmLine(kIndent + line);
    parsed.Barrier = false;  // a jump by a fixed offset: the instruction as any other
    return parsed;
}

struct RowEffect {
    RegisterSet readsFirst = 0;  // read before the row writes them
    RegisterSet written = 0;
    bool calls = false;
    bool jumpsRelative = false;
};

void EffectOfRow(const OpTemplate& row, RowEffect& effect) {
    RegisterSet defined = 0;  // written by a line, or possibly by a routine it called
    for (const char* text : row.Lines) {
        if (text[0] == ';') continue;
        AsmLine line = RowLine(text);
        ASSERT_EQ(line.Kind, LineKind::Instruction) << text;
        if (line.Mnemonic == MnemonicId::Call && line.Operands() == "_X") {
            effect.calls = true;  // a procedure: the row states the convention
            defined |= kEveryRegister;
            continue;
        }
        InstructionUse one = UseOf(line);
        EXPECT_NE(one.Reads, kEveryRegister) << "the optimiser has no model for " << text;
        effect.readsFirst |= one.Reads & ~defined;
        effect.written |= one.Writes;
        defined |= one.Writes;
        if (line.Mnemonic == MnemonicId::Call) {
            effect.calls = true;
            defined |= kEveryRegister;  // a routine's results, such as a carry that says "failed"
        }
        effect.jumpsRelative |= line.Operands().find('$') != std::string_view::npos;
    }
}

// A row without calls must name exactly what its lines use, and a row that calls at least
// that, by the optimiser's own model of the instructions and the routines' contracts. The
// stack is not in that model.
void CheckColumns(const OpTemplate& row, const std::string& name) {
    RowEffect effect;
    EffectOfRow(row, effect);
    effect.readsFirst &= ~kStack;
    effect.written &= ~kStack;
    RegisterUse use = row.Registers;
    use.Reads &= ~kStack;
    use.Writes &= ~kStack;
    use.Undefined &= ~kStack;
    RegisterSet changed = use.Writes | use.Undefined;
    EXPECT_EQ(effect.readsFirst & ~use.Reads, 0) << name << " reads more than it says";
    EXPECT_EQ(effect.written & ~changed, 0) << name << " writes more than it says";
    if (!effect.calls) {
        EXPECT_EQ(use.Reads, effect.readsFirst) << name;
        EXPECT_EQ(changed, effect.written) << name;
    }
    EXPECT_EQ(row.Barrier, effect.jumpsRelative) << name;
    EXPECT_EQ(use.Writes & use.Undefined, 0) << name << " both writes and undefines";
}

TEST(CatalogueColumns, AgreeWithTheRowsLines) {
    for (int op = 0; op < kOpCount; ++op)
        if (const OpTemplate* row = FindOpTemplate(static_cast<uint8_t>(op)))
            CheckColumns(*row, "row " + std::to_string(op));
    CheckColumns(kLoadVarByte, "byte load");
    CheckColumns(kLoadVarWord, "word load");
    CheckColumns(kStoreVarByte, "byte store");
    CheckColumns(kStoreVarWord, "word store");
}

// The optimiser reads a call's registers from the routine's contract, and takes a jump that
// is no barrier for one to a label of the program, where no register is live: every row
// must hold to both.
TEST(CatalogueColumns, CallsHaveContractsAndJumpsLeadToTheProgramsLabels) {
    static const std::regex kTransfer(R"(^(call|jp|jr|djnz)\s+(?:(?:n?z|n?c|p|m|pe|po),)?(\S+)$)");
    for (int op = 0; op < kOpCount; ++op) {
        const OpTemplate* row = FindOpTemplate(static_cast<uint8_t>(op));
        if (!row) continue;
        for (const char* text : row->Lines) {
            std::cmatch parts;
            if (!std::regex_match(text, parts, kTransfer) || parts[2] == "{text}") continue;
            if (parts[1] == "call")
                EXPECT_NE(FindContract(parts[2].str()), nullptr) << "row " << op << " calls " << parts[2] << " without a contract";
            else
                EXPECT_TRUE(row->Barrier) << "row " << op << " jumps to " << parts[2];
        }
    }
}

// The rows whose lines the emitter chooses by the variable's size cover both forms.
TEST(CatalogueColumns, SizedRowsCoverBothForms) {
    auto covers = [](const OpTemplate& row, const OpTemplate& form) {
        const RegisterUse& a = row.Registers;
        const RegisterUse& b = form.Registers;
        return (b.Reads & ~a.Reads) == 0 &&
               ((b.Writes | b.Undefined) & ~(a.Writes | a.Undefined)) == 0;
    };
    EXPECT_TRUE(covers(CatalogueRow(opLoadVar), kLoadVarByte));
    EXPECT_TRUE(covers(CatalogueRow(opLoadVar), kLoadVarWord));
    EXPECT_TRUE(covers(CatalogueRow(opStoreVar), kStoreVarByte));
    EXPECT_TRUE(covers(CatalogueRow(opStoreVar), kStoreVarWord));
}

}  // namespace
}  // namespace velmar
