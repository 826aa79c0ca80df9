// The -O stage of the output chain, before the writer. It takes the program's code line by
// line, cuts it into runs that end at a label or an unconditional jump, rewrites each run
// by the rule table and the values HL and DE are known to hold, and passes the lines on in
// order. The library and everything after it pass unchanged.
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

    std::vector<AsmLine> run_;
    bool inLibrary_ = false;
};

}  // namespace velmar
