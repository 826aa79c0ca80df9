// The catalogue's templates split once into what they write: for each line, runs of fixed
// text (the indent included), each followed by the slot of one argument.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/codegen/op_catalogue.h"

namespace velmar {

enum class TemplateSlot : uint8_t { None, Text, Number, Target };

struct TemplatePiece {
    std::string Fixed;
    TemplateSlot Then = TemplateSlot::None;  // the argument written after Fixed
};

using SplitLine = std::vector<TemplatePiece>;

struct SplitTemplate {
    std::vector<SplitLine> Lines;  // empty for codes that write nothing
    const std::vector<LibrarySection>* Sections = nullptr;
};

struct SplitCatalogue {
    std::array<SplitTemplate, kOpCount> Ops;
    SplitTemplate LoadVarByte, LoadVarWord, StoreVarByte, StoreVarWord;
    SplitTemplate Nothing;

    const SplitTemplate& Find(uint8_t op) const { return op < kOpCount ? Ops[op] : Nothing; }
};

// Built on first use.
const SplitCatalogue& SplitOpCatalogue();

}  // namespace velmar
