/*
 * Reads a test program's expectations from the brace comments in its source. BraceComments
 * collects each comment's text; Directive splits it into a leading word of letters, the
 * blank-separated fields before the first colon, and the text after that colon; Apply stores the
 * result in CaseExpectations according to the word. A comment whose word is unknown or empty, such
 * as {$...}, changes nothing, while a known word in the wrong shape throws DirectiveError.
 */
#include "tests/execution/case_directives.h"

#include <cctype>
#include <sstream>

namespace execution {

namespace {

// The texts of the brace comments; string literals and (* *) comments are passed over
// as the compiler's scanner passes them over.
std::vector<std::string> BraceComments(const std::string& source) {
    std::vector<std::string> comments;
    size_t at = 0;
    while (at < source.size()) {
        size_t end = std::string::npos;
        // A literal ends at its next quote or at a carriage return; a doubled quote just starts a
        // new literal at the following character.
        if (source[at] == '\'') {
            end = source.find_first_of("'\r", at + 1);
        } else if (source.compare(at, 2, "(*") == 0) {
            end = source.find("*)", at + 2);
            // Moves end onto the closing parenthesis, so the scan resumes after it.
            if (end != std::string::npos) ++end;
        } else if (source[at] == '{') {
            end = source.find('}', at + 1);
            // With no closing brace, end is npos and substr takes the rest of the source, after
            // which the scan stops.
            comments.push_back(source.substr(at + 1, end - at - 1));
        } else {
            // Any other character advances the scan by one.
            end = at;
        }
        at = end == std::string::npos ? source.size() : end + 1;
    }
    return comments;
}

std::vector<std::string> Fields(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text after the colon: one separating blank dropped, blanks at the end trimmed.
std::string FreeText(std::string text) {
    // Only one leading space goes, so the value "  X" becomes " X".
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text;
}

class Directive {
public:
    // Example: " screen 3: HELLO" gives word "screen", arguments {"3"} and value " HELLO"; only
    // the first colon splits, and later ones stay in the value.
    explicit Directive(const std::string& comment) : comment_(comment) {
        size_t start = 0;
        while (start < comment.size() && IsBlank(comment[start])) ++start;
        size_t end = start;
        while (end < comment.size() && std::isalpha(static_cast<unsigned char>(comment[end]))) ++end;
        word_ = comment.substr(start, end - start);
        size_t colon = comment.find(':', end);
        arguments_ = Fields(comment.substr(end, colon == std::string::npos ? colon : colon - end));
        hasColon_ = colon != std::string::npos;
        if (hasColon_) value_ = comment.substr(colon + 1);
    }

    const std::string& Word() const { return word_; }

    // The fields before the colon, which must number `count`; with a colon unless `bare`.
    const std::vector<std::string>& Arguments(size_t count, bool bare = false) const {
        if (arguments_.size() != count || hasColon_ == bare) Fail();
        return arguments_;
    }
    const std::string& Value() const { return value_; }

    unsigned long Number(const std::string& text, unsigned long max) const {
        // At most five digits and no sign or blank, so stoul cannot overflow; "70000" passes this
        // test and then fails against a word's maximum of 65535.
        if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
            Fail();
        unsigned long number = std::stoul(text);
        if (number > max) Fail();
        return number;
    }
    unsigned long ValueNumber(unsigned long max) const {
        std::vector<std::string> fields = Fields(value_);
        // The value must be exactly one field, so ": 5 6" fails.
        if (fields.size() != 1) Fail();
        return Number(fields[0], max);
    }

    [[noreturn]] void Fail() const {
        throw DirectiveError("cannot read the directive {" + comment_ + "}");
    }

private:
    std::string comment_;
    std::string word_;
    std::vector<std::string> arguments_;
    bool hasColon_ = false;
    std::string value_;
};

void Apply(const Directive& directive, CaseExpectations& expect) {
    const std::string& word = directive.Word();
    if (word == "screen") {
        // Each screen directive adds its own row expectation, repeated rows included.
        int row = directive.Number(directive.Arguments(1)[0], 23);
        expect.screenRows.push_back({row, FreeText(directive.Value())});
    } else if (word == "word" || word == "byte") {
        std::string name = directive.Arguments(1)[0];
        // The number is already within its maximum, so narrowing it to uint16_t keeps it whole.
        uint16_t value = directive.ValueNumber(word == "word" ? 65535 : 255);
        expect.variables.push_back({name, word == "word", value});
    } else if (word == "border") {
        directive.Arguments(0);
        expect.border = directive.ValueNumber(7);
    } else if (word == "attr") {
        const auto& cell = directive.Arguments(2);
        // The first field may be at most 31, the second at most 23, and the value is one byte.
        expect.attributes.push_back({static_cast<int>(directive.Number(cell[0], 31)),
                                     static_cast<int>(directive.Number(cell[1], 23)),
                                     static_cast<uint8_t>(directive.ValueNumber(255))});
    } else if (word == "keys") {
        directive.Arguments(0);
        // Text from several keys directives is appended in source order.
        expect.keys += FreeText(directive.Value());
    } else if (word == "frames") {
        directive.Arguments(0);
        std::vector<std::string> range = Fields(directive.Value());
        if (range.size() != 2) directive.Fail();
        // A later frames directive replaces an earlier one.
        expect.frames = {{directive.Number(range[0], 99999), directive.Number(range[1], 99999)}};
    } else if (word == "runs") {
        // Only its shape is checked, bare and without fields; it records nothing.
        directive.Arguments(0, true);
    } else if (word == "checked") {
        directive.Arguments(0, true);
        expect.checkedOnly = true;
    } else if (word == "unchecked") {
        directive.Arguments(0, true);
        expect.uncheckedOnly = true;
    } else if (word == "timeout") {
        directive.Arguments(0, true);
        expect.neverReturns = true;
    }
}

}  // namespace

CaseExpectations ParseCaseDirectives(const std::string& source) {
    CaseExpectations expectations;
    // Directives apply in source order, and the first malformed one throws, so no expectations are
    // returned.
    for (const std::string& comment : BraceComments(source)) Apply(Directive(comment), expectations);
    return expectations;
}

}  // namespace execution
