// The -O stage of the output chain, before the writer. It takes the program's code line by
// line, cuts it into runs that end at a label or an unconditional jump, rewrites each run
// by the rule table and the values HL and DE are known to hold, and passes the lines on in
// order. A FOR loop's lines are held until its end, to keep its variable in BC where the
// body allows. The library and everything after it pass unchanged.
#pragma once

#include <vector>

#include "compiler/codegen/output_stage.h"
#include "compiler/optimiser/asm_line.h"

namespace velmar {

class CodeOptimiser : public OutputStage {
public:
    explicit CodeOptimiser(OutputStage* next) : OutputStage(next) {}

    void Line(const OutputLine& line) override;
    void LibraryBegins() override;
    void End() override;

private:
    void Flush(bool endsRun);
    void Pass(AsmLine&& line);  // on to the next stage, or held while a loop is open
    void CloseLoops();
    void ReleaseHeld();

    std::vector<AsmLine> run_;
    std::vector<AsmLine> held_;
    std::vector<size_t> openLoops_;  // where each open loop's head label stands in held_
    bool inLibrary_ = false;
};

}  // namespace velmar
