// The emitter's catalogue as data: for each operation code its lines and library sections.
#pragma once

#include <cstdint>
#include <vector>

namespace velmar {

// Placeholders in a line: {text} the text argument, {number} the number argument,
// {target} the current StringTarget.
struct OpTemplate {
    std::vector<const char*> Lines;
    std::vector<uint8_t> Sections;  // rows of LibrarySections to mark
};

constexpr int kOpCount = 61;

// The template of `op`, or nullptr for codes that write nothing.
const OpTemplate* FindOpTemplate(uint8_t op);

// The byte (Size 1) and word (Size 2) forms of the variable load and store.
extern const OpTemplate kLoadVarByte, kLoadVarWord, kStoreVarByte, kStoreVarWord;

}  // namespace velmar
