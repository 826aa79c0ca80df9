// What an execution test case expects, read from the brace comments of its .prg source.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace execution {

struct ScreenRowExpectation {
    int row;
    std::string text;  // source bytes, compared through FontCode
};

struct VariableExpectation {
    std::string name;  // assembler name
    bool isWord;
    uint16_t value;
};

struct AttributeExpectation {
    int column;
    int row;
    uint8_t value;
};

struct CaseExpectations {
    std::vector<ScreenRowExpectation> screenRows;
    std::vector<VariableExpectation> variables;
    std::optional<int> border;
    std::vector<AttributeExpectation> attributes;
    std::string keys;
    std::optional<std::pair<uint64_t, uint64_t>> frames;
    bool neverReturns = false;
    bool checkedOnly = false;  // built with --checks only: the program stops at a failed check
    bool uncheckedOnly = false;  // built without --checks only: what a check would stop
};

class DirectiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every comment that starts with a directive word is a directive; other comments are ignored.
// "runs" asks for nothing beyond what every case must do: compile, assemble and return.
// "checked" builds the case with --checks only, not plain as every other case is as well;
// "unchecked" builds it without --checks only, for what a check would stop.
// Throws DirectiveError for a directive that does not read as one.
CaseExpectations ParseCaseDirectives(const std::string& source);

}  // namespace execution
