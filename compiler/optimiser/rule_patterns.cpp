/*
 * Matches a rule line's operands against a pattern, binding variable texts, and writes replacement
 * operands back from those bindings. The constructor cuts a pattern once into pieces, each a fixed
 * text and then perhaps a variable. Match walks those pieces over an operand text and uses
 * Bindings so that a digit seen twice binds one text. SubstituteOperands reads the raw pattern
 * instead, expanding lo(...) and hi(...) through ByteOf before plain variables.
 */
#include "compiler/optimiser/rule_patterns.h"

#include <charconv>
#include <string>

#include "compiler/optimiser/register_use.h"

namespace velmar {

namespace {

// A variable binds an operand without commas that names no register; a # variable only an
// immediate one, not memory.
bool FitsVariable(char kind, std::string_view text) {
    if (text.empty() || text.find(',') != std::string_view::npos) return false;
    if (OperandRegisters(text) != 0) return false;
    // For #, a leading '(' marks a memory operand such as (1234), which only a % variable accepts.
    return kind == '%' || text.front() != '(';
}

// "lo(#n)" and "hi(#n)" in a replacement: the low and high byte of a number bound to #n;
// "lo(#n-1)" that of the number less one (a mask). Returns the pattern characters used.
size_t ByteOf(std::string_view pattern, size_t at, const RuleVariables& bound, std::string& text) {
    if (at + 2 >= pattern.size() || pattern[at + 2] != '(') return 0;  // the common case, quickly
    bool low = pattern.substr(at, 3) == "lo(", high = pattern.substr(at, 3) == "hi(";
    if ((!low && !high) || !IsVariable(pattern, at + 3)) return 0;
    std::string_view number = bound[pattern[at + 4] - '0'];
    unsigned value = 0;
    // A text that does not parse leaves value at 0. With #1 bound to 300, lo(#1) gives 44 and
    // hi(#1) gives 1; with 256, lo(#1-1) gives 255.
    std::from_chars(number.data(), number.data() + number.size(), value);
    bool less_one = pattern.substr(at + 5, 3) == "-1)";
    if (less_one) --value;
    text += std::to_string(low ? value & 255 : (value >> 8) & 255);
    // The count covers "lo(#1-1)" (8 characters) or "lo(#1)" (6), so the caller skips the whole
    // form.
    return less_one ? 8 : 6;
}

}  // namespace

bool IsVariable(std::string_view pattern, size_t at) {
    return at + 1 < pattern.size() && (pattern[at] == '%' || pattern[at] == '#') &&
           pattern[at + 1] >= '1' && pattern[at + 1] <= '9';
}

bool NamesVariable(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i)
        if (IsVariable(pattern, i)) return true;
    return false;
}

OperandPattern::OperandPattern(std::string_view pattern) {
    Piece piece;
    for (size_t p = 0; p < pattern.size();) {
        if (!IsVariable(pattern, p)) {
            piece.Fixed += pattern[p++];
            continue;
        }
        piece.Kind = pattern[p];
        piece.Digit = pattern[p + 1] - '0';
        piece.Last = p + 2 >= pattern.size();
        // Match ends the variable's text at the first occurrence of this character, which then
        // begins the next piece's Fixed text.
        if (!piece.Last) piece.Next = pattern[p + 2];
        pieces_.push_back(std::move(piece));
        piece = Piece();
        p += 2;
    }
    // Trailing fixed text becomes a last piece with no variable; a pattern with no variables still
    // gets one piece, so Match compares it whole.
    if (!piece.Fixed.empty() || pieces_.empty()) pieces_.push_back(std::move(piece));
}

bool OperandPattern::Match(std::string_view operands, Bindings& bound) const {
    size_t o = 0;
    for (const Piece& piece : pieces_) {
        if (operands.size() - o < piece.Fixed.size()) return false;
        for (char c : piece.Fixed)
            if (operands[o++] != c) return false;
        if (piece.Kind == 0) continue;
        // For "(ix+%1),a" and "(ix+5),a", %1 binds "5", ending at the first ')', which the next
        // piece then compares.
        size_t end = piece.Last ? operands.size() : operands.find(piece.Next, o);
        if (end == std::string_view::npos) return false;
        std::string_view text = operands.substr(o, end - o);
        std::string_view variable = bound.Bound(piece.Digit);
        if (!FitsVariable(piece.Kind, text) || (!variable.empty() && variable != text))
            return false;
        bound.Bind(piece.Digit, text);
        o = end;
    }
    // Every operand character must be consumed, so extra trailing text fails the match.
    return o == operands.size();
}

void SubstituteOperands(std::string_view pattern, const RuleVariables& bound,
                        std::string& operands) {
    operands.clear();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (size_t used = ByteOf(pattern, i, bound, operands)) {
            // Less one, because the loop's own increment steps past the last character.
            i += used - 1;
        } else if (IsVariable(pattern, i)) {
            operands += bound[pattern[i + 1] - '0'];
            ++i;
        } else {
            operands += pattern[i];
        }
    }
}

}  // namespace velmar
