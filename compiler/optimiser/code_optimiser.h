// The -O stage between the code generator and the writer. It takes the program's code
// line by line, cuts it into runs that end at a label or an unconditional jump, rewrites
// each run by the rule table and hands the lines on, in order, to the next stage.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

class CodeOptimiser {
public:
    using Sink = std::function<void(std::string_view line)>;  // a line without its line end
    explicit CodeOptimiser(Sink sink) : sink_(std::move(sink)) {}

    // `barrier`: the line belongs to code that jumps by a fixed offset; it is passed on as
    // it is, and no rewrite moves anything across it.
    void Line(std::string_view text, bool barrier = false);
    void Finish();  // passes on what is still held

private:
    void Flush(bool endsRun);

    Sink sink_;
    std::vector<AsmLine> run_;
};

}  // namespace velmar
