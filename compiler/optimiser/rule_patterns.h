// The pattern language of the rule table: operands bound to the variables %1..%9 and
// #1..#9 of a rule's lines, and replacement lines written from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/optimiser/asm_line.h"
#include "compiler/optimiser/peephole_rules.h"

namespace velmar {

// The texts a match binds. A new match clears only the variables the last one set: clearing
// all of them at every line tried took much of the matcher's time.
class Bindings {
public:
    const RuleVariables& Variables() const { return variables_; }
    std::string_view Bound(int digit) const { return variables_[digit]; }
    void Bind(int digit, std::string_view text) {
        variables_[digit] = text;
        set_ |= 1u << digit;
    }
    void Clear() {
        for (int digit = 0; set_; ++digit, set_ >>= 1)
            if (set_ & 1) variables_[digit] = {};
    }

private:
    RuleVariables variables_;
    unsigned set_ = 0;
};

// True when pattern[at] begins a variable: % or # and a digit from 1.
bool IsVariable(std::string_view pattern, size_t at);
bool NamesVariable(std::string_view pattern);

// A pattern's operands, cut once at its variables for matching many lines.
class OperandPattern {
public:
    explicit OperandPattern(std::string_view pattern);

    // Matches one line's operands, binding the variables; a variable bound before must bind
    // the same text again.
    bool Match(std::string_view operands, Bindings& bound) const;

private:
    struct Piece {
        std::string Fixed;  // compared as it stands
        char Kind = 0;      // then a variable, % or #; or 0: none
        int Digit = 0;
        bool Last = true;   // the variable ends the pattern; else it ends where Next is found
        char Next = 0;
    };
    std::vector<Piece> pieces_;
};

// The operands of a pattern with its variables replaced by their texts, written to `operands`.
void SubstituteOperands(std::string_view pattern, const RuleVariables& bound,
                        std::string& operands);

}  // namespace velmar
