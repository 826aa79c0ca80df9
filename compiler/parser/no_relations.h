// Refuses relations while it lives: in a right operand, whose left operand is on the stack,
// in an array index and in a call's argument.
#pragma once

#include "compiler/parser/compiler_state.h"

namespace velmar {

class NoRelations {
public:
    explicit NoRelations(CompilerState& state) : state_(state), allowed_(state.RelationsAllowed) {
        state_.RelationsAllowed = false;
    }
    ~NoRelations() { state_.RelationsAllowed = allowed_; }
    NoRelations(const NoRelations&) = delete;
    NoRelations& operator=(const NoRelations&) = delete;

private:
    CompilerState& state_;
    bool allowed_;
};

}  // namespace velmar
