// The catalogue's templates split once into what they write: runs of fixed text (the indent
// and the line ends included), each followed by the slot of one argument.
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

struct SplitTemplate {
    std::vector<TemplatePiece> Pieces;  // empty for codes that write nothing
    const std::vector<uint8_t>* Sections = nullptr;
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
