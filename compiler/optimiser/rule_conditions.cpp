#include "compiler/optimiser/rule_conditions.h"

#include <charconv>

namespace velmar {

namespace {

bool DecimalValue(std::string_view text, long& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A multiplier: a number, or a number times 2 (a row of words).
bool Multiplier(std::string_view text, long& value) {
    size_t times = text.find("*2");
    if (times != std::string_view::npos && times + 2 == text.size()) {
        if (!DecimalValue(text.substr(0, times), value)) return false;
        value *= 2;
        return value <= 65535;
    }
    return DecimalValue(text, value) && value <= 65535;
}

// HL = HL * value (from 1), the multiplier's bits from the top: a doubling for each bit
// below the top, an add of the first HL (kept in DE) for each one among them. `write` is
// given each line: the copy to DE (only when some add needs it), a doubling or an add.
enum class ProductStep { CopyToDE, Double, Add };

template <typename Write>
void WalkProduct(long value, Write write) {
    int top = 15;
    while (!(value >> top & 1)) --top;
    if (value & ((1L << top) - 1)) write(ProductStep::CopyToDE);
    for (int bit = top - 1; bit >= 0; --bit) {
        write(ProductStep::Double);
        if (value >> bit & 1) write(ProductStep::Add);
    }
}

// The product by shifts serves multipliers from 2 on while its one-byte instructions fit
// in the bytes of the lines it replaces.
bool ProductFits(const RuleVariables& variables, size_t bytes) {
    long value = 0;
    if (!Multiplier(variables[1], value) || value < 2) return false;
    size_t lines = 0;
    WalkProduct(value,
                [&lines](ProductStep step) { lines += step == ProductStep::CopyToDE ? 2 : 1; });
    return lines <= bytes;
}

}  // namespace

// #1 and #2 are numbers, and #1 is not above #2.
bool ConstantRangeRuns(const RuleVariables& variables) {
    long first = 0, last = 0;
    return DecimalValue(variables[1], first) && DecimalValue(variables[2], last) && first <= last;
}

// #1 is a number that fits a byte.
bool ByteConstant(const RuleVariables& variables) {
    long value = 0;
    return DecimalValue(variables[1], value) && value >= 0 && value <= 255;
}

// #1 is a number of a word.
bool WordConstant(const RuleVariables& variables) {
    long value = 0;
    return DecimalValue(variables[1], value) && value >= 0 && value <= 65535;
}

// %1 names a variable's cell, not memory at a number, which may be ROM or a port's mirror.
bool VariableCell(const RuleVariables& variables) {
    long value = 0;
    return !DecimalValue(variables[1], value);
}

namespace {

// #1's exponent when it is a power of two from `least` to 32768, else 0.
int PowerOfTwo(const RuleVariables& variables, long least) {
    long value = 0;
    if (!DecimalValue(variables[1], value) || value < least || value > 32768 || (value & (value - 1)))
        return 0;
    int exponent = 0;
    while (value >> exponent != 1) ++exponent;
    return exponent;
}

}  // namespace

// #1 is a power of two from 2 to 128: a remainder by it is the low byte masked.
bool BytePowerOfTwo(const RuleVariables& variables) {
    const int exponent = PowerOfTwo(variables, 2);
    return exponent && exponent < 8;
}
bool HighPowerOfTwo(const RuleVariables& variables) { return PowerOfTwo(variables, 512) != 0; }
bool WordPowerOfTwo(const RuleVariables& variables) { return PowerOfTwo(variables, 2) != 0; }

void QuotientByShifts(const RuleVariables& variables, std::vector<AsmLine>& lines) {
    const int exponent = PowerOfTwo(variables, 2);
    const auto add = [&lines](MnemonicId mnemonic, const char* operands, int times = 1) {
        for (int i = 0; i < times; ++i) lines.push_back(MakeInstruction(mnemonic, operands));
    };
    if (exponent <= 3) {  // 16 T-states a bit, right
        for (int i = 0; i < exponent; ++i) {
            add(MnemonicId::Srl, "h");
            add(MnemonicId::Rr, "l");
        }
    } else if (exponent < 8) {  // 15 a bit, in fewer bytes: left into A, which becomes the high byte
        add(MnemonicId::Xor, "a");
        for (int i = exponent; i < 8; ++i) {
            add(MnemonicId::Add, "hl,hl");
            add(MnemonicId::Rla, "");
        }
        add(MnemonicId::Ld, "l,h");
        add(MnemonicId::Ld, "h,a");
    } else if (exponent <= 10) {  // the high byte shifted right in L
        add(MnemonicId::Ld, "l,h");
        add(MnemonicId::Ld, "h,0");
        add(MnemonicId::Srl, "l", exponent - 8);
    } else {  // the high byte rotated the shorter way round in A, then masked
        add(MnemonicId::Ld, "a,h");
        if (exponent <= 12) add(MnemonicId::Rrca, "", exponent - 8);
        else add(MnemonicId::Rlca, "", 16 - exponent);
        lines.push_back(MakeInstruction(MnemonicId::And, std::to_string((1 << (16 - exponent)) - 1)));
        add(MnemonicId::Ld, "l,a");
        add(MnemonicId::Ld, "h,0");
    }
}

namespace {

// bit n of HL: the bit that a quotient by 2^n brings to the bottom, then the jump.
void BitTest(const RuleVariables& variables, const char* condition, std::vector<AsmLine>& lines) {
    const int exponent = PowerOfTwo(variables, 2);
    lines.push_back(MakeInstruction(MnemonicId::Bit, std::to_string(exponent % 8) + (exponent < 8 ? ",l" : ",h")));
    lines.push_back(MakeInstruction(MnemonicId::Jp, std::string(condition) + std::string(variables[2])));
}

}  // namespace

void BitTestJumpNz(const RuleVariables& variables, std::vector<AsmLine>& lines) { BitTest(variables, "nz,", lines); }
void BitTestJumpZ(const RuleVariables& variables, std::vector<AsmLine>& lines) { BitTest(variables, "z,", lines); }

namespace {

// The lines a product is written with, made once, their texts kept for every thread.
struct ProductLines {
    ProductLines() {
        TextArena::Scope scope(Texts);
        Doubling = MakeInstruction(MnemonicId::Add, "hl,hl");
        Adding = MakeInstruction(MnemonicId::Add, "hl,de");
        HighToD = MakeInstruction(MnemonicId::Ld, "d,h");
        LowToE = MakeInstruction(MnemonicId::Ld, "e,l");
        for (const AsmLine* line : {&Doubling, &Adding, &HighToD, &LowToE}) UseOf(*line);
    }
    TextArena Texts;
    AsmLine Doubling, Adding, HighToD, LowToE;
};

}  // namespace

void ProductByShifts(const RuleVariables& variables, std::vector<AsmLine>& lines) {
    static const ProductLines made;
    long value = 0;
    Multiplier(variables[1], value);
    WalkProduct(value, [&](ProductStep step) {
        switch (step) {
        case ProductStep::CopyToDE:
            lines.push_back(made.HighToD);
            lines.push_back(made.LowToE);
            break;
        case ProductStep::Double: lines.push_back(made.Doubling); break;
        case ProductStep::Add: lines.push_back(made.Adding); break;
        }
    });
}

// HL = %2 * #1, the constant having come first.
void OperandTimesConstant(const RuleVariables& variables, std::vector<AsmLine>& lines) {
    lines.push_back(MakeInstruction(MnemonicId::Ld, "hl," + std::string(variables[2])));
    ProductByShifts(variables, lines);
}

bool ShortProductOfCall(const RuleVariables& variables) { return ProductFits(variables, 10); }
bool ShortProductOfRow(const RuleVariables& variables) { return ProductFits(variables, 8); }

}  // namespace velmar
