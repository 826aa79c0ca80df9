/*
 * Rotates a WHILE loop by copying its test behind the body, with the jump reversed to lead back to
 * a body label, and then optimises again the run the copy lands in. Once nothing rewrites the
 * lines any more, JoinAtBodyLabel measures what HL and DE hold at that label along both ways in.
 * It drops reloads at the top of the body only when that knowledge survives the drop.
 */
#include "compiler/optimiser/while_rotation.h"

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
    // Any other condition gives an empty text, which TestMayFollowBody takes as a refusal.
    return "";
}

// Rules and known values once more over the last run, where the copy now follows the body.
void OptimiseLastRun(std::vector<AsmLine>& lines, const WideVariables& wide) {
    size_t start = lines.size();
    while (start > 0 && lines[start - 1].Kind != LineKind::Label) --start;
    std::vector<AsmLine> run(lines.begin() + start, lines.end());
    OptimiseRun(run, true, wide);
    lines.erase(lines.begin() + start, lines.end());
    lines.insert(lines.end(), run.begin(), run.end());
}

size_t LabelBefore(const std::vector<AsmLine>& lines, size_t at) {
    while (at > 0 && lines[at - 1].Kind != LineKind::Label) --at;
    return at - 1;  // lines[0] is a label: the loop's head or one before it
}

KnownPairs Between(const std::vector<AsmLine>& lines, size_t from, size_t to,
                   const WideVariables& wide, KnownPairs entry) {
    return KnownAfter({lines.begin() + from, lines.begin() + to}, wide, entry);
}

KnownPairs Meet(const KnownPairs& a, const KnownPairs& b) {
    // A pair stays known only when both ways agree on its text; otherwise it becomes an empty
    // view, unknown.
    return {a.Hl == b.Hl ? a.Hl : std::string_view(), a.De == b.De ? a.De : std::string_view()};
}

bool Holds(const KnownPairs& pairs, const KnownPairs& wanted) {
    return (wanted.Hl.empty() || pairs.Hl == wanted.Hl) && (wanted.De.empty() || pairs.De == wanted.De);
}

// What the pairs hold at the body label `at`, given `entry` there: the meeting of what the
// head's test and the copied test (the jump `back`) leave.
KnownPairs AtBodyLabel(const std::vector<AsmLine>& lines, size_t at, size_t back,
                       const WideVariables& wide, KnownPairs entry) {
    KnownPairs head = Between(lines, LabelBefore(lines, at) + 1, at, wide, {});
    size_t start = LabelBefore(lines, back);
    // Only when no label lies between the body label and the copied jump does the copy start from
    // what the label holds; otherwise it starts from nothing known.
    KnownPairs copy = Between(lines, start + 1, back, wide, start == at ? entry : KnownPairs());
    return Meet(head, copy);
}

}  // namespace

void JoinAtBodyLabel(std::vector<AsmLine>& lines, std::string_view body, const WideVariables& wide) {
    size_t at = 0, back = 0;
    // The last body label and the last jump to it after that label are kept; an index of 0 counts
    // as not found.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Kind == LineKind::Label && lines[i].Operands() == body) at = i;
        else if (at && lines[i].Mnemonic == MnemonicId::Jp && SecondOperand(lines[i]) == body) back = i;
    }
    if (!at || !back) return;
    KnownPairs entry = AtBodyLabel(lines, at, back, wide, {});
    if (!entry.Any()) return;
    size_t end = at + 1;
    while (end < lines.size() && lines[end].Kind != LineKind::Label) ++end;
    std::vector<AsmLine> run(lines.begin() + at + 1, lines.begin() + end);
    KnownPairs pairs = entry;
    // When no reload was dropped, the lines stay as they were.
    if (!DropKnownReloads(run, wide, &pairs)) return;
    std::vector<AsmLine> joined(lines.begin(), lines.begin() + at + 1);
    joined.insert(joined.end(), run.begin(), run.end());
    joined.insert(joined.end(), lines.begin() + end, lines.end());
    // The jump back moves by the change in the run's length: a run of 5 lines cut to 3 brings it 2
    // lines earlier.
    size_t joinedBack = back - (end - at - 1) + run.size();
    // Checked again with entry assumed at the label, since a dropped reload may be what gave the
    // copied test's path its known values.
    if (Holds(AtBodyLabel(joined, at, joinedBack, wide, entry), entry)) lines = std::move(joined);
}

void OptimiseRun(std::vector<AsmLine>& run, bool endsRun, const WideVariables& wide) {
    RunPeephole(run, endsRun);
    // A second peephole pass runs only when reloads went, as their removal can open new matches.
    if (DropKnownReloads(run, wide)) RunPeephole(run, endsRun);
}

bool TestMayFollowBody(const std::vector<AsmLine>& run) {
    if (run.size() < 2 || run.size() > kLongestTest + 1) return false;
    for (size_t i = 1; i < run.size(); ++i) {
        const AsmLine& line = run[i];
        if (line.Kind != LineKind::Instruction || line.Barrier) return false;
        MnemonicId m = line.Mnemonic;
        if (m == MnemonicId::Call || m == MnemonicId::Ret || m == MnemonicId::Rst) return false;
        if ((m == MnemonicId::Jp || m == MnemonicId::Jr) != (i + 1 == run.size())) return false;
    }
    // The final jump must be jp, not jr, and its condition one that Opposite can reverse.
    return !Opposite(FirstOperand(run.back())).empty() && run.back().Mnemonic == MnemonicId::Jp;
}

AsmLine BodyLabel(const AsmLine& head) {
    // ">=" numbers its local labels from 1
    return MakeLabel(std::string(head.Operands()) + "_0");
}

bool CopyTestBehindBody(std::vector<AsmLine>& lines, size_t head, size_t body,
                        const WideVariables& wide) {
    const AsmLine& jump = lines[body - 1];
    std::string_view target = SecondOperand(jump);
    // If the test's target label lies anywhere from the head to the end, the jump does not leave
    // the loop, and nothing is rewritten.
    for (size_t j = head; j < lines.size(); ++j)
        if (lines[j].Kind == LineKind::Label && lines[j].Operands() == target) return false;
    std::vector<AsmLine> test(lines.begin() + head + 1, lines.begin() + body - 1);
    // For a test ending in "jp nc,EXIT", the copy ends in "jp c," and the body label.
    std::string back = Opposite(FirstOperand(jump)) + "," + std::string(lines[body].Operands());
    lines.pop_back();  // the jump to the head
    lines.insert(lines.end(), test.begin(), test.end());
    lines.push_back(MakeInstruction("jp", back));
    // The copy joins the body's last run with no label between, so that run is optimised again.
    OptimiseLastRun(lines, wide);
    return true;
}

}  // namespace velmar
