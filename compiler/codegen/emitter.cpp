#include "compiler/codegen/emitter.h"

#include <charconv>
#include <iterator>

#include "compiler/codegen/output_lines.h"
#include "compiler/codegen/split_template.h"
#include "compiler/reader/error_report.h"
#include "compiler/tables/string_pool.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kIndent[] = "      ";

// Plain variables are moved as a byte or a word by the size of their type.
const SplitTemplate& SizedForm(CompilerState& state, const std::string& name,
                               const SplitTemplate& byteForm, const SplitTemplate& wordForm) {
    uint16_t size = state.Types[SymbolTypeOrFail(state, name)].Size;
    if (size == 1) return byteForm;
    if (size == 2) return wordForm;
    AbortCompile(state, "Illegal variable type");
}

const SplitTemplate& TemplateFor(CompilerState& state, uint8_t op, const std::string& text) {
    const SplitCatalogue& catalogue = SplitOpCatalogue();
    switch (op) {
        case opLoadVar: return SizedForm(state, text, catalogue.LoadVarByte, catalogue.LoadVarWord);
        case opStoreVar:
            return SizedForm(state, text, catalogue.StoreVarByte, catalogue.StoreVarWord);
        case opIfJumpTo:
        case opIfNotJumpTo:
            NewLabel(state);  // spent: the conditional jumps draw a label number they never use
            return catalogue.Find(op);
        default: return catalogue.Find(op);
    }
}

void WriteDecimal(CompilerState& state, int32_t number) {
    char digits[12];
    char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    WriteCode(state, {digits, static_cast<size_t>(end - digits)});
}

}  // namespace

// Pieces are written one after the other, never joined: a line may hold a name of any length.
void EmitText(CompilerState& state, const std::string& text) {
    WriteCode(state, kIndent);
    WriteCode(state, text);
}

void EmitLine(CompilerState& state, const std::string& text) {
    EmitText(state, text);
    WriteCode(state, kLineEnd);
}

void EmitOp(CompilerState& state, uint8_t op, int32_t number, const std::string& text) {
    if (op == opLabel) {
        WriteCode(state, text);
        WriteCode(state, kLineEnd);
        return;
    }
    const SplitTemplate& form = TemplateFor(state, op, text);
    for (const TemplatePiece& piece : form.Pieces) {
        WriteCode(state, piece.Fixed);
        switch (piece.Then) {
            case TemplateSlot::None: break;
            case TemplateSlot::Text: WriteCode(state, text); break;
            case TemplateSlot::Number: WriteDecimal(state, number); break;
            case TemplateSlot::Target: WriteCode(state, state.StringTarget); break;
        }
    }
    if (form.Sections)
        for (uint8_t row : *form.Sections) state.Files.LibrarySections[row].Used = true;
}

}  // namespace velmar
