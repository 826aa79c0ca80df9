#include "compiler/optimiser/code_optimiser.h"

#include <algorithm>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/split_template.h"
#include "compiler/optimiser/known_values.h"
#include "compiler/optimiser/loop_counter.h"
#include "compiler/optimiser/peephole.h"
#include "compiler/optimiser/register_use.h"
#include "compiler/optimiser/while_rotation.h"

namespace velmar {

namespace {

// A run of straight code longer than this is cut; the cut counts as a point where every
// register may be live. Loops longer than kLongestLoop lines are passed on as they are.
// Both keep the memory the stage holds small.
constexpr size_t kLongestRun = 256;
constexpr size_t kLongestLoop = 1024;

bool IsComment(std::string_view text) {
    size_t start = text.find_first_not_of(' ');
    return start != std::string_view::npos && text[start] == ';';
}

// A line that no catalogue row wrote (the header's) is kept as it stands, as a barrier row's.
bool IsBarrier(int16_t op) {
    return op == kNoOp || CatalogueRow(static_cast<uint8_t>(op)).Barrier;
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                         [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CodeOptimiser::CodeOptimiser(OutputStage* next)
    : OutputStage(next), fixedForms_(SplitOpCatalogue().FixedForms + size_t{1}) {}

void CodeOptimiser::Line(const OutputLine& output) {
    if (inLibrary_) {
        next_->Line(output);
        return;
    }
    // The generator's comments only mark fragments; a row's instruction is none.
    const bool barrierRow = IsBarrier(output.Op);
    LineTags tags = output.Tags | pendingTags_;
    if (output.Mnemonic == MnemonicId::None && !barrierRow && IsComment(output.Text)) {
        pendingTags_ = tags;
        return;
    }
    pendingTags_ = 0;
    if (run_.empty() && held_.empty()) texts_.Clear();
    TextArena::Scope scope(texts_);
    const AsmLine& line = output.FixedForm != kNoFixedForm
                              ? FixedFormLine(output)
                              : (parsed_ = ParseAsmLine(output, barrierRow));
    if (tags & kTagWideAccess) {
        auto [to, from] = SplitOperands(line);
        wide_.emplace(to.substr(0, 1) == "(" ? to : from);
    }
    if (tags & (kTagForVariable | kTagForLimit)) {
        std::string_view to = FirstOperand(line);
        std::string operand(to.substr(0, 1) == "(" ? to : std::string_view());  // not a byte's "a"
        if (tags & kTagForVariable) forVariable_ = operand;
        else limits_.insert(forLimit_ = operand);
    }
    if (tags & kTagWhileBody) WhileBodyBegins();
    if (tags & kTagAnyVariable)
        for (OpenLoop& loop : openLoops_) loop.AnyVariable = true;
    const int16_t op = output.Op;
    if (line.Barrier || barrierRow) {  // an ASM block's labels and comments too
        Flush(false);
        AsmLine kept(line);
        kept.Barrier = true;
        kept.SourceLine = static_cast<uint32_t>(output.SourceLine);
        Pass(std::move(kept));
        return;
    }
    if (line.Kind == LineKind::Label) Flush(true);
    if (tags & kTagLoopExit) CloseLoop();
    if (op == opLoopLabel || op == opWhileLabel)
        openLoops_.push_back({held_.size(), op == opWhileLabel,
                              {forVariable_, forLimit_,
                               limitSet_.Variable == forLimit_ ? limitSet_.Number : ""}});
    bool endsRun = (line.Mnemonic == MnemonicId::Jp || line.Mnemonic == MnemonicId::Ret) &&
                   UseOf(line).EndsRun;
    run_.push_back(line);
    run_.back().SourceLine = static_cast<uint32_t>(output.SourceLine);
    if (endsRun) Flush(true);
    else if (run_.size() >= kLongestRun) Flush(false);
}

// A form belongs to one catalogue row, so whether it is a barrier never changes.
const AsmLine& CodeOptimiser::FixedFormLine(const OutputLine& output) {
    std::optional<AsmLine>& form = fixedForms_[output.FixedForm];
    if (!form) {
        TextArena::Scope scope(fixedFormTexts_);
        form = ParseAsmLine(output, IsBarrier(output.Op));
        UseOf(*form);  // kept in the line, and so in every copy
    }
    return *form;
}

void CodeOptimiser::LibraryBegins() {
    TextArena::Scope scope(texts_);
    Flush(false);
    ReleaseHeld();
    inLibrary_ = true;
    next_->LibraryBegins();
}

void CodeOptimiser::End() {
    TextArena::Scope scope(texts_);
    Flush(false);
    ReleaseHeld();
    next_->End();
}

void CodeOptimiser::Flush(bool endsRun) {
    OptimiseRun(run_, endsRun, wide_);
    for (AsmLine& line : run_) Pass(std::move(line));
    run_.clear();
}

// When the test of the innermost loop, a WHILE loop whose head label begins the run, may
// follow the body, the label it will jump back to goes here, between the test and the body,
// as any label does: the test ends a run, and nothing known of the registers passes it.
void CodeOptimiser::WhileBodyBegins() {
    if (openLoops_.empty() || !openLoops_.back().While || openLoops_.back().Head != held_.size() ||
        run_.empty() || run_.front().Kind != LineKind::Label)
        return;
    std::vector<AsmLine> test = run_;
    OptimiseRun(test, true, wide_);
    if (!TestMayFollowBody(test)) return;
    Flush(true);
    openLoops_.back().Body = held_.size();
    run_.push_back(BodyLabel(held_[openLoops_.back().Head]));
}

// A FOR loop's entry stores its limit "ld hl,N / ld (LimV),hl" before the head label; the
// limit variables are those the stores tagged kTagForLimit named.
void CodeOptimiser::FollowLimit(const AsmLine& line) {
    if (line.Kind == LineKind::Label) limitSet_ = {};
    bool load = line.Kind == LineKind::Instruction && line.Mnemonic == MnemonicId::Ld;
    std::string_view operands = load ? line.Operands() : std::string_view();
    if (load && !loadedNumber_.empty()) {
        auto [to, from] = SplitOperands(line);
        if (from == "hl" && limits_.count(to)) limitSet_ = {std::string(to), loadedNumber_};
    }
    std::string_view from = operands.substr(std::min<size_t>(3, operands.size()));
    if (operands.substr(0, 3) == "hl," && IsDecimal(from)) loadedNumber_.assign(from);
    else loadedNumber_.clear();
}

void CodeOptimiser::PassOn(const AsmLine& line) {
    OutputLine output{line.Text};
    output.SourceLine = line.SourceLine;
    next_->Line(output);
}

void CodeOptimiser::Pass(AsmLine&& line) {
    // Of the instructions only a load tells of the limit.
    if (line.Kind != LineKind::Instruction || line.Mnemonic == MnemonicId::Ld) FollowLimit(line);
    else loadedNumber_.clear();
    if (openLoops_.empty()) {
        PassOn(line);
        return;
    }
    held_.push_back(std::move(line));
    if (held_.size() > kLongestLoop) ReleaseHeld();
}

// At the innermost loop's exit label (kTagLoopExit) the loop has ended with the jump back to
// its head, the last line held: "jp nc,HEAD" behind a FOR loop's body, "jp HEAD" behind a
// WHILE loop's. A loop that does not end so is passed on as it is, with those around it.
void CodeOptimiser::CloseLoop() {
    if (openLoops_.empty() || held_.empty()) return;
    const AsmLine& last = held_.back();
    OpenLoop loop = openLoops_.back();
    auto [condition, target] = SplitOperands(last);
    if (target.empty()) target = condition;
    bool ends = last.Mnemonic == MnemonicId::Jp && target == held_[loop.Head].Operands() &&
                (loop.While ? target == condition : condition == "nc");
    if (!ends) return ReleaseHeld();
    if (loop.While) {
        if (loop.Body && CopyTestBehindBody(held_, loop.Head, loop.Body, wide_))
            rotatedBodies_.emplace_back(held_[loop.Body].Operands());
    } else if (!loop.AnyVariable && KeepCounterInBC(held_, loop.Head, loop.For)) {
        RunPeepholeFrom(held_, loop.Head);  // reads from BC leave copies for the rules
    } else {
        CompareWithConstantLimit(held_, loop.Head, loop.For);
    }
    openLoops_.pop_back();
    if (openLoops_.empty()) ReleaseHeld();
}

void CodeOptimiser::ReleaseHeld() {
    openLoops_.clear();
    for (const std::string& body : rotatedBodies_) JoinAtBodyLabel(held_, body, wide_);
    rotatedBodies_.clear();
    for (AsmLine& line : held_) Pass(std::move(line));
    held_.clear();
}

}  // namespace velmar
