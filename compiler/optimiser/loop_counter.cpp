#include "compiler/optimiser/loop_counter.h"

#include <set>
#include <string>

#include "compiler/codegen/routine_contracts.h"
#include "compiler/optimiser/peephole.h"
#include "compiler/optimiser/register_use.h"

namespace velmar {

namespace {

// The end of every -O FOR loop whose variable V is a word, after the peephole rules:
//     inc hl / ld (V),hl / ex de,hl / ld hl,(LimV) / and a / sbc hl,de / jp nc,HEAD
// HL holds V at "inc hl": loaded there by "ld hl,(V)", copied by "ld h,d / ld l,e" from DE
// that held it, or still holding it from the body.
constexpr size_t kTailLength = 7;

bool IsInstruction(const AsmLine& line, MnemonicId mnemonic, const std::string& operands) {
    return line.Kind == LineKind::Instruction && line.Mnemonic == mnemonic &&
           line.Operands() == operands;
}

// The variable's memory operand ("(_I)") when the tail is the loop's, else empty.
std::string LoopVariable(const std::vector<AsmLine>& lines, size_t head, const ForLoop& loop) {
    if (lines.size() < head + 1 + kTailLength || loop.Variable.empty() || loop.Limit.empty()) return "";
    size_t tail = lines.size() - kTailLength;
    const std::string& variable = loop.Variable;
    const std::string& limit = loop.Limit;
    std::string_view label = lines[head].Operands();
    bool matches = IsInstruction(lines[tail], MnemonicId::Inc, "hl") &&
                   IsInstruction(lines[tail + 1], MnemonicId::Ld, variable + ",hl") &&
                   IsInstruction(lines[tail + 2], MnemonicId::Ex, "de,hl") &&
                   IsInstruction(lines[tail + 3], MnemonicId::Ld, "hl," + limit) &&
                   IsInstruction(lines[tail + 4], MnemonicId::And, "a") &&
                   IsInstruction(lines[tail + 5], MnemonicId::Sbc, "hl,de") &&
                   IsInstruction(lines[tail + 6], MnemonicId::Jp, "nc," + std::string(label));
    return matches ? variable : "";
}

// Where the increment's own load of HL begins, if it is still there.
size_t IncrementStart(const std::vector<AsmLine>& lines, size_t head, size_t tail,
                      const std::string& variable) {
    if (tail > head + 1 && IsInstruction(lines[tail - 1], MnemonicId::Ld, "hl," + variable))
        return tail - 1;
    if (tail > head + 2 && IsInstruction(lines[tail - 2], MnemonicId::Ld, "h,d") &&
        IsInstruction(lines[tail - 1], MnemonicId::Ld, "l,e"))
        return tail - 2;
    return tail;
}

bool IsNamePart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool Mentions(const AsmLine& line, const std::string& name) {
    std::string_view text = line.Operands();
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        bool starts = at == 0 || !IsNamePart(text[at - 1]);
        bool ends = at + name.size() == text.size() || !IsNamePart(text[at + name.size()]);
        if (starts && ends) return true;
    }
    return false;
}

bool IsLoad(const AsmLine& line, const std::string& variable) {
    return IsInstruction(line, MnemonicId::Ld, "hl," + variable) ||
           IsInstruction(line, MnemonicId::Ld, "de," + variable);
}

// The body may read the variable only by loading HL or DE from it, and may jump only to
// its own labels.
bool BodyQualifies(const std::vector<AsmLine>& lines, size_t head, size_t tail,
                   const std::string& variable) {
    std::string name = variable.substr(1, variable.size() - 2);
    std::set<std::string> labels;
    for (size_t i = head + 1; i < tail; ++i)
        if (lines[i].Kind == LineKind::Label) labels.insert(std::string(lines[i].Operands()));
    for (size_t i = head + 1; i < tail; ++i) {
        const AsmLine& line = lines[i];
        if (line.Barrier || line.Mnemonic == MnemonicId::Call) return false;
        if (line.Kind != LineKind::Instruction) continue;
        InstructionUse use = UseOf(line);
        if ((use.Reads | use.Writes) & kRegBC) return false;
        if (Mentions(line, name) && !IsLoad(line, variable)) return false;
        if (line.Mnemonic == MnemonicId::Jp) {
            std::string_view target = SecondOperand(line).empty() ? FirstOperand(line) : SecondOperand(line);
            if (!labels.count(std::string(target))) return false;
        }
    }
    return true;
}

// A load of the variable becomes a copy from BC; added to HL straight away, it is added
// from BC. The loop's exit label follows the lines, so nothing is live at their end.
void ReadFromBC(std::vector<AsmLine>& lines, size_t at) {
    bool toHl = FirstOperand(lines[at]) == "hl";
    if (!toHl && at + 1 < lines.size() && IsInstruction(lines[at + 1], MnemonicId::Add, "hl,de") &&
        DeadAfter(lines, at + 2, kRegDE, true)) {
        lines[at] = MakeInstruction("add", "hl,bc");
        lines.erase(lines.begin() + at + 1);
        return;
    }
    lines[at] = MakeInstruction("ld", toHl ? "h,b" : "d,b");
    lines.insert(lines.begin() + at + 1, MakeInstruction("ld", toHl ? "l,c" : "e,c"));
}

// The number the limit variable of the loop's tail holds throughout the loop, else empty:
// set to it before the head, and neither named in the body nor within reach of a call of
// anything but a library routine (a procedure might run a FOR loop over the same variable).
std::string ConstantLimit(const std::vector<AsmLine>& lines, size_t head, const ForLoop& loop) {
    const std::string& variable = loop.Limit;
    if (loop.LimitNumber.empty() || SecondOperand(lines[lines.size() - 4]) != variable) return "";
    std::string name = variable.substr(1, variable.size() - 2);
    for (size_t i = head + 1; i + 4 < lines.size(); ++i) {
        const AsmLine& line = lines[i];
        if (line.Kind == LineKind::Label) continue;
        if (Mentions(line, name)) return "";
        if (line.Mnemonic == MnemonicId::Call && !FindContract(line.Operands())) return "";
    }
    return loop.LimitNumber;
}

// "BC <= N" as the carry of N - BC, taken byte by byte in A: HL stays free.
void PushCounterTest(std::vector<AsmLine>& lines, const std::string& number, const std::string& label) {
    unsigned value = static_cast<unsigned>(std::stoul(number));
    lines.push_back(MakeInstruction("ld", "a," + std::to_string(value & 255)));
    lines.push_back(MakeInstruction("sub", "c"));
    lines.push_back(MakeInstruction("ld", "a," + std::to_string(value >> 8)));
    lines.push_back(MakeInstruction("sbc", "a,b"));
    lines.push_back(MakeInstruction("jp", "nc," + label));
}

}  // namespace

bool KeepCounterInBC(std::vector<AsmLine>& lines, size_t head, const ForLoop& loop) {
    std::string variable = LoopVariable(lines, head, loop);
    if (variable.empty()) return false;
    size_t tail = IncrementStart(lines, head, lines.size() - kTailLength, variable);
    if (!BodyQualifies(lines, head, tail, variable)) return false;
    std::string limitVariable(SecondOperand(lines[lines.size() - 4]));
    std::string number = ConstantLimit(lines, head, loop);
    std::string label(lines[head].Operands());
    lines.resize(tail);
    lines.push_back(MakeInstruction("inc", "bc"));
    if (!number.empty()) {
        PushCounterTest(lines, number, label);
    } else {
        lines.push_back(MakeInstruction("ld", "hl," + limitVariable));
        lines.push_back(MakeInstruction("and", "a"));
        lines.push_back(MakeInstruction("sbc", "hl,bc"));
        lines.push_back(MakeInstruction("jp", "nc," + label));
    }
    lines.push_back(MakeInstruction("ld", variable + ",bc"));  // the variable's final value
    for (size_t i = tail - 1; i > head; --i)
        if (IsLoad(lines[i], variable)) ReadFromBC(lines, i);
    lines.insert(lines.begin() + head, MakeInstruction("ld", "bc," + variable));
    return true;
}

void CompareWithConstantLimit(std::vector<AsmLine>& lines, size_t head, const ForLoop& loop) {
    if (LoopVariable(lines, head, loop).empty()) return;
    std::string number = ConstantLimit(lines, head, loop);
    if (number.empty()) return;
    // The tail's "ex de,hl / ld hl,N / and a / sbc hl,de / jp nc,HEAD" then takes the
    // peephole rule for a number not above a constant; the exit label follows the jump.
    lines[lines.size() - 4] = MakeInstruction("ld", "hl," + number);
    RunPeepholeFrom(lines, lines.size() - kTailLength);
}

}  // namespace velmar
