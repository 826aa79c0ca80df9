// Bounds the parser's recursion so that a deeply nested source ends in a compile error
// instead of exhausting the stack.
#pragma once

#include "compiler/reader/error_report.h"
#include "compiler/parser/compiler_state.h"

namespace velmar {

class NestingGuard {
public:
    explicit NestingGuard(CompilerState& state) : state_(state) {
        if (++state_.Nesting > kMaxNesting) AbortCompile(state_, "Nesting too deep");
    }
    ~NestingGuard() { --state_.Nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    static constexpr int kMaxNesting = 4000;

private:
    CompilerState& state_;
};

}  // namespace velmar
