// The catalogue's register columns against its own lines: a small model of the instructions
// the rows use says which registers and flags each line reads and writes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/routine_contracts.h"

namespace velmar {
namespace {

struct LineEffect {
    RegisterSet reads = 0;
    RegisterSet writes = 0;
};

RegisterSet RegisterNamed(const std::string& operand) {
    static const std::pair<const char*, RegisterSet> kNames[] = {
        {"a", kRegA}, {"b", kRegB}, {"c", kRegC}, {"d", kRegD}, {"e", kRegE}, {"h", kRegH},
        {"l", kRegL}, {"af", kRegA | kFlags}, {"bc", kRegBC}, {"de", kRegDE}, {"hl", kRegHL},
        {"sp", kStack}};
    for (const auto& [name, bits] : kNames)
        if (operand == name) return bits;
    return 0;
}

// "(hl)" and "(de)" read the register that holds the address.
RegisterSet AddressRegister(const std::string& operand) {
    if (operand.size() > 2 && operand.front() == '(' && operand.back() == ')')
        return RegisterNamed(operand.substr(1, operand.size() - 2));
    return 0;
}

RegisterSet Read(const std::string& operand) {
    return RegisterNamed(operand) | AddressRegister(operand);
}

// Only the instructions the catalogue writes; anything else fails the test.
LineEffect EffectOf(const std::string& mnemonic, const std::string& x, const std::string& y) {
    if (mnemonic == "ld") return {Read(y) | AddressRegister(x), RegisterNamed(x)};
    if (mnemonic == "push") return {Read(x) | kStack, kStack};
    if (mnemonic == "pop") return {kStack, RegisterNamed(x) | kStack};
    if (mnemonic == "ret") return {kStack, kStack};
    if (mnemonic == "ex") return {Read(x) | Read(y), Read(x) | Read(y)};
    if (mnemonic == "inc" || mnemonic == "dec") return {Read(x), Read(x)};  // 16-bit: no flags
    if (mnemonic == "add") return {Read(x) | Read(y), Read(x) | kFlagCarry | kFlagsOther};
    if (mnemonic == "sbc") return {Read(x) | Read(y) | kFlagCarry, Read(x) | kFlags};
    if (mnemonic == "sla" || mnemonic == "srl") return {Read(x), Read(x) | kFlags};
    if (mnemonic == "rl") return {Read(x) | kFlagCarry, Read(x) | kFlags};
    if (mnemonic == "rla") return {kRegA | kFlagCarry, kRegA | kFlagCarry | kFlagsOther};
    if (mnemonic == "xor" && x == "a") return {0, kRegA | kFlags};
    if (mnemonic == "or") return {kRegA | Read(x), kRegA | kFlags};
    if (mnemonic == "and") return {kRegA | Read(x), (x == "a" ? RegisterSet{0} : kRegA) | kFlags};
    if (mnemonic == "ldir") return {kRegBC | kRegDE | kRegHL, kRegBC | kRegDE | kRegHL | kFlagsOther};
    if (mnemonic == "jp" && !y.empty()) return {x == "z" || x == "nz" ? kFlagZero : kFlagCarry, 0};
    if (mnemonic == "jp" || mnemonic == "call") return {};
    ADD_FAILURE() << "no model for " << mnemonic;
    return {};
}

struct RowEffect {
    RegisterSet readsFirst = 0;  // read before the row writes them
    RegisterSet written = 0;
    bool calls = false;
    bool jumpsRelative = false;
};

RowEffect EffectOfRow(const OpTemplate& row) {
    static const std::regex kInstruction(R"(^(\w+)\s*([^,\s]*)(?:,(\S+))?$)");
    RowEffect effect;
    RegisterSet defined = 0;  // written by a line, or possibly by a routine it called
    for (const char* text : row.Lines) {
        std::string line = std::regex_replace(text, std::regex(R"(\{\w+\})"), "_X");
        if (line[0] == ';') continue;
        std::smatch parts;
        if (!std::regex_match(line, parts, kInstruction)) {
            ADD_FAILURE() << "unread line " << line;
            continue;
        }
        LineEffect one = EffectOf(parts[1], parts[2], parts[3]);
        effect.readsFirst |= one.reads & ~defined;
        effect.written |= one.writes;
        defined |= one.writes;
        if (parts[1] == "call") {
            effect.calls = true;
            defined |= kEveryRegister;  // a routine's results, such as a carry that says "failed"
        }
        effect.jumpsRelative |= line.find('$') != std::string::npos;
    }
    return effect;
}

// A row without calls must name exactly what its lines use; a row that calls the library
// must name at least that, since the routines' own use is known only from their contracts.
void CheckColumns(const OpTemplate& row, const std::string& name) {
    RowEffect effect = EffectOfRow(row);
    const RegisterUse& use = row.Registers;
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
