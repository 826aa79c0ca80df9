#include "compiler/codegen/emitter.h"

#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/output_lines.h"
#include "compiler/reader/source_reader.h"
#include "compiler/tables/string_pool.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kIndent[] = "      ";

void Substitute(std::string& line, const std::string& placeholder, const std::string& value) {
    for (size_t at = line.find(placeholder); at != std::string::npos;
         at = line.find(placeholder, at + value.size()))
        line.replace(at, placeholder.size(), value);
}

// Plain variables are moved as a byte or a word by the size of their type.
const OpTemplate& SizedForm(CompilerState& state, const std::string& name,
                            const OpTemplate& byteForm, const OpTemplate& wordForm) {
    uint16_t size = state.Types[SymbolTypeOrFail(state, name)].Size;
    if (size == 1) return byteForm;
    if (size == 2) return wordForm;
    AbortCompile(state, "Illegal variable type");
}

const OpTemplate* TemplateFor(CompilerState& state, uint8_t op, const std::string& text) {
    switch (op) {
        case opLoadVar: return &SizedForm(state, text, kLoadVarByte, kLoadVarWord);
        case opStoreVar: return &SizedForm(state, text, kStoreVarByte, kStoreVarWord);
        case opIfJumpTo:
        case opIfNotJumpTo:
            NewLabel(state);  // spent: the conditional jumps draw a label number they never use
            return FindOpTemplate(op);
        default: return FindOpTemplate(op);
    }
}

}  // namespace

void WriteCode(CompilerState& state, const std::string& code) {
    if (state.HeldCode)
        state.HeldCode->Pending += code;
    else
        state.Files.OutputFile.Write(code);
}

void EmitText(CompilerState& state, const std::string& text) {
    WriteCode(state, kIndent + text);
}

void EmitLine(CompilerState& state, const std::string& text) {
    EmitText(state, text + kLineEnd);
}

void EmitOp(CompilerState& state, uint8_t op, int32_t number, const std::string& text) {
    if (op == opLabel) {
        WriteCode(state, text + kLineEnd);
        return;
    }
    const OpTemplate* form = TemplateFor(state, op, text);
    if (!form) return;
    for (const char* pattern : form->Lines) {
        std::string line = pattern;
        Substitute(line, "{text}", text);
        Substitute(line, "{number}", DecimalText(number));
        Substitute(line, "{target}", state.StringTarget);
        EmitLine(state, line);
    }
    for (uint8_t row : form->Sections) state.Files.LibrarySections[row].Used = true;
}

}  // namespace velmar
