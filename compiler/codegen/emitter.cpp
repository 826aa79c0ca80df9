/*
 * Turns one catalogue op into Z80 lines of text. The op's SplitTemplate is chosen by op, and plain
 * variable loads and stores pick their byte or word form from the variable's size. Each template
 * line is built in LineText from fixed pieces and slots filled with the text, the number or
 * StringTarget, then handed to WriteCodeLine. Along the way EmitOp tracks the expression stack
 * depth and marks the library sections the template calls.
 */
#include "compiler/codegen/emitter.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "compiler/codegen/output_lines.h"
#include "compiler/codegen/split_template.h"
#include "compiler/reader/error_report.h"

namespace velmar {

namespace {

// Plain variables are moved as a byte or a word by the size of their type. A STRING[0]
// holds its length byte alone: its word reaches into the next variable.
const SplitTemplate& SizedForm(CodeGenerator& code, const std::string& name,
                               const SplitTemplate& byteForm, const SplitTemplate& wordForm) {
    // Any size other than 1 or 2 ends the compilation; VariableSize has already aborted for
    // unknown names.
    uint16_t size = VariableSize(code, name);
    if (size == 1) return byteForm;
    if (size != 2) AbortCompile(code.Tables.Errors, "Illegal variable type");
    const SymbolRec& symbol = code.Tables.Symbols[SymbolIndex(code.Tables, name)];
    // The tag is set before EmitOp writes anything, so it lands on the first line of the word
    // form.
    if (symbol.VarType == tString && symbol.Dim1 == 0) TagNextLine(code, kTagWideAccess);
    return wordForm;
}

const SplitTemplate& TemplateFor(CodeGenerator& code, uint8_t op, const std::string& text) {
    const SplitCatalogue& catalogue = code.Catalogue;
    switch (op) {
        case opLoadVar: return SizedForm(code, text, catalogue.LoadVarByte, catalogue.LoadVarWord);
        case opStoreVar:
            return SizedForm(code, text, catalogue.StoreVarByte, catalogue.StoreVarWord);
        case opIfJumpTo:
        case opIfNotJumpTo:
            // Each conditional jump advances LabelCount by one, which shifts the numbers of later
            // labels and can reach the "Too many labels" abort.
            NewLabel(code);  // spent: the conditional jumps draw a label number they never use
            return catalogue.Find(op);
        default: return catalogue.Find(op);
    }
}

void AppendDecimal(std::string& line, int32_t number) {
    char digits[12];
    // Twelve characters are enough for any int32_t, the longest being "-2147483648" at 11.
    char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    line.append(digits, end);
}

void WriteLine(CodeGenerator& code, int16_t op, const SplitLine* split = nullptr) {
    if (!split) return WriteCodeLine(code, {code.LineText, op});
    // The split line's mnemonic, column and fixed form travel with the text for later stages;
    // EmitLine and label lines carry none of them.
    WriteCodeLine(code, {code.LineText, op, split->Mnemonic, split->Column, split->FixedForm});
}

}  // namespace

uint16_t VariableSize(CodeGenerator& code, const std::string& name) {
    int32_t type = SymbolTypeOrFail(code.Tables, name);
    // A VAR parameter's own storage is the word that holds its variable's address.
    if (code.Tables.Symbols[SymbolIndex(code.Tables, name)].IsRef) return 2;
    return code.Tables.Types[type].Size;
}

void EmitLine(CodeGenerator& code, const std::string& text) {
    code.LineText.assign(kIndent).append(text);
    WriteLine(code, kNoOp);
}

void EmitOp(CodeGenerator& code, uint8_t op, int32_t number, const std::string& text) {
    std::string& line = code.LineText;
    // These ops write their text as given: they use no catalogue row, do no stack accounting and
    // mark no library section.
    if (op == opLabel || op == opLoopLabel || op == opWhileLabel || op == opAsmLine) {
        line.assign(text);
        return WriteLine(code, op);
    }
    const SplitTemplate& form = TemplateFor(code, op, text);
    ExpressionStack& stack = code.Expressions;
    // StackPeak counts from the current depth. With Words 3, StackPeak 2 and StackWords -1,
    // DeepestWords becomes at least 5 and Words ends at 2.
    stack.DeepestWords = std::max(stack.DeepestWords, stack.Words + form.StackPeak);
    stack.Words += form.StackWords;
    for (const SplitLine& split : form.Lines) {
        line.clear();
        for (const TemplatePiece& piece : split.Pieces) {
            line += piece.Fixed;
            switch (piece.Then) {
                case TemplateSlot::None: break;
                case TemplateSlot::Text: line += text; break;
                case TemplateSlot::Number: AppendDecimal(line, number); break;
                case TemplateSlot::Target: line += code.StringTarget; break;
            }
        }
        WriteLine(code, op, &split);
    }
    // Sections are marked even when the lines went to held code rather than the output.
    if (form.Sections)
        for (LibrarySection section : *form.Sections) code.LibrarySections[section].Used = true;
}

}  // namespace velmar
