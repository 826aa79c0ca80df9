#include "compiler/optimiser/code_optimiser.h"

#include "compiler/codegen/op_catalogue.h"
#include "compiler/optimiser/known_values.h"
#include "compiler/optimiser/peephole.h"
#include "compiler/optimiser/register_use.h"

namespace velmar {

namespace {

// A run of straight code longer than this is cut; the cut counts as a point where every
// register may be live. It keeps memory small on programs without labels.
constexpr size_t kLongestRun = 256;

bool IsComment(std::string_view text) {
    size_t start = text.find_first_not_of(' ');
    return start != std::string_view::npos && text[start] == ';';
}

}  // namespace

void CodeOptimiser::Line(const OutputLine& output) {
    if (inLibrary_) {
        next_->Line(output);
        return;
    }
    if (IsComment(output.Text)) return;  // the generator's comments only mark fragments
    bool barrier = output.Op != kNoOp && CatalogueRow(static_cast<uint8_t>(output.Op)).Barrier;
    AsmLine line = ParseAsmLine(output.Text, barrier);
    if (line.Barrier) {
        Flush(false);
        next_->Line(output);
        return;
    }
    if (line.Kind == LineKind::Label) Flush(true);
    bool endsRun = UseOf(line).EndsRun;
    run_.push_back(std::move(line));
    if (endsRun) Flush(true);
    else if (run_.size() >= kLongestRun) Flush(false);
}

void CodeOptimiser::LibraryBegins() {
    Flush(false);
    inLibrary_ = true;
    next_->LibraryBegins();
}

void CodeOptimiser::End() {
    Flush(false);
    next_->End();
}

void CodeOptimiser::Flush(bool endsRun) {
    RunPeephole(run_, endsRun);
    if (DropKnownReloads(run_)) RunPeephole(run_, endsRun);
    OutputLine output;
    for (AsmLine& line : run_) {
        output.Text = std::move(line.Text);
        next_->Line(output);
    }
    run_.clear();
}

}  // namespace velmar
