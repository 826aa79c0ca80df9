#include "compiler/optimiser/code_optimiser.h"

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

void CodeOptimiser::Line(std::string_view text, bool barrier) {
    if (IsComment(text)) return;  // the generator's comments only mark where fragments begin
    AsmLine line = ParseAsmLine(text, barrier);
    if (line.Barrier) {
        Flush(false);
        sink_(line.Text);
        return;
    }
    if (line.Kind == LineKind::Label) Flush(true);
    bool endsRun = UseOf(line).EndsRun;
    run_.push_back(std::move(line));
    if (endsRun) Flush(true);
    else if (run_.size() >= kLongestRun) Flush(false);
}

void CodeOptimiser::Finish() { Flush(false); }

void CodeOptimiser::Flush(bool endsRun) {
    RunPeephole(run_, endsRun);
    for (const AsmLine& line : run_) sink_(line.Text);
    run_.clear();
}

}  // namespace velmar
