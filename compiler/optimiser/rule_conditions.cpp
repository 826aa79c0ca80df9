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

// #1 is a power of two from 2 to 128: a remainder by it is the low byte masked.
bool BytePowerOfTwo(const RuleVariables& variables) {
    long value = 0;
    return DecimalValue(variables[1], value) && value >= 2 && value <= 128 &&
           (value & (value - 1)) == 0;
}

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
