#include "compiler/optimiser/while_rotation.h"

#include <string>

#include "compiler/optimiser/known_values.h"
#include "compiler/optimiser/peephole.h"

namespace velmar {

namespace {

// The test is short straight code ending in its one conditional jump (to the exit label).
constexpr size_t kLongestTest = 8;

std::string Opposite(std::string_view condition) {
    if (condition == "c") return "nc";
    if (condition == "nc") return "c";
    if (condition == "z") return "nz";
    if (condition == "nz") return "z";
    return "";
}

bool IsConditionalJump(const AsmLine& line) {
    return line.Kind == LineKind::Instruction && line.Mnemonic == MnemonicId::Jp &&
           !Opposite(FirstOperand(line)).empty();
}

// The line of the test's jump, or 0 when the test does not qualify. It must jump to the
// exit label, which lies outside the loop, and nothing after it may read its flags: a
// second jump of the same test (as "<" and ">=" write) would then follow the new label.
size_t TestJump(const std::vector<AsmLine>& lines, size_t head) {
    for (size_t i = head + 1; i + 1 < lines.size() && i <= head + kLongestTest; ++i) {
        const AsmLine& line = lines[i];
        if (line.Kind != LineKind::Instruction || line.Barrier) return 0;
        if (line.Mnemonic == MnemonicId::Call || line.Mnemonic == MnemonicId::Ret) return 0;
        if (line.Mnemonic != MnemonicId::Jp) continue;
        if (!IsConditionalJump(line) || IsConditionalJump(lines[i + 1])) return 0;
        std::string_view target = SecondOperand(line);
        for (size_t j = head; j < lines.size(); ++j)
            if (lines[j].Kind == LineKind::Label && lines[j].Operands() == target) return 0;
        return i;
    }
    return 0;
}

// Rules and known values once more over the last run, where the copy now follows the body.
void OptimiseLastRun(std::vector<AsmLine>& lines) {
    size_t start = lines.size();
    while (start > 0 && lines[start - 1].Kind != LineKind::Label) --start;
    std::vector<AsmLine> run(lines.begin() + start, lines.end());
    RunPeephole(run, true);
    if (DropKnownReloads(run)) RunPeephole(run, true);
    lines.erase(lines.begin() + start, lines.end());
    lines.insert(lines.end(), run.begin(), run.end());
}

}  // namespace

bool CopyTestBehindBody(std::vector<AsmLine>& lines, size_t head) {
    size_t jump = TestJump(lines, head);
    if (jump == 0) return false;
    // ">=" numbers its local labels from 1
    std::string body = std::string(lines[head].Operands()) + "_0";
    std::vector<AsmLine> test(lines.begin() + head + 1, lines.begin() + jump);
    std::string back = Opposite(FirstOperand(lines[jump])) + "," + body;
    lines.pop_back();  // the jump to the head
    lines.insert(lines.end(), test.begin(), test.end());
    lines.push_back(MakeInstruction("jp", back));
    lines.insert(lines.begin() + jump + 1, MakeLabel(body));
    OptimiseLastRun(lines);
    return true;
}

}  // namespace velmar
