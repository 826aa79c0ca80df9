// The catalogue's templates split once into what they write: for each line, runs of fixed
// text (the indent included), each followed by the slot of one argument.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/codegen/mnemonic.h"
#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/output_stage.h"

namespace velmar {

enum class TemplateSlot : uint8_t { None, Text, Number, Target };

struct TemplatePiece {
    std::string Fixed;
    TemplateSlot Then = TemplateSlot::None;  // the argument written after Fixed
};

// A line's pieces, and what every line written from them begins with: the mnemonic and the
// column where the operands start, or None when the fixed text does not say. A line without
// slots, whose text is always the same, is numbered among such lines from 1.
struct SplitLine {
    std::vector<TemplatePiece> Pieces;
    MnemonicId Mnemonic = MnemonicId::None;
    uint8_t Column = 0;
    uint16_t FixedForm = kNoFixedForm;
};

struct SplitTemplate {
    std::vector<SplitLine> Lines;  // empty for codes that write nothing
    const std::vector<LibrarySection>* Sections = nullptr;
    // The words its pushes and pops leave on the Z80 stack, and the most they hold on the way.
    int8_t StackWords = 0;
    uint8_t StackPeak = 0;
};

struct SplitCatalogue {
    std::array<SplitTemplate, kOpCount> Ops;
    SplitTemplate LoadVarByte, LoadVarWord, StoreVarByte, StoreVarWord;
    SplitTemplate Nothing;
    uint16_t FixedForms = 0;  // how many lines are numbered

    const SplitTemplate& Find(uint8_t op) const { return op < kOpCount ? Ops[op] : Nothing; }
};

// Built on first use.
const SplitCatalogue& SplitOpCatalogue();

}  // namespace velmar
