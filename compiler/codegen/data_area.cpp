/*
 * Writes the data tail of the program straight to Output, behind the library and outside any held
 * code. Each variable marked IsVar gets storage sized by its type. Each string constant gets a
 * _STR<row> label, a length byte and its font codes. A checked build adds an equ for each block's
 * stack room and the data_area_end label.
 */
#include "compiler/codegen/data_area.h"

#include <string>

#include "compiler/codegen/font_code.h"
#include "compiler/codegen/output_lines.h"

namespace velmar {

namespace {

// A constant longer than this is split across several defb lines.
constexpr size_t kCodesPerLine = 128;  // the most values an assembler takes on one defb line

// The data lines go straight to the output: they are not code, and come after the library.
void WriteLine(CodeGenerator& code, std::string text) {
    code.LineText = std::move(text);
    code.Output.Line({code.LineText, kNoOp});
}

void WriteDirective(CodeGenerator& code, const std::string& label, const char* directive,
                    const std::string& operand) {
    WriteLine(code, label + "\t" + directive + "\t" + operand);
}

// A block of `count` copies of one defb/defw line.
void WriteRepeatedBlock(CodeGenerator& code, const std::string& label, const std::string& count,
                        const char* directive, const char* value) {
    // Emits "dup count", one directive line, then "edup", so the assembler repeats the middle line
    // count times.
    WriteDirective(code, label, "dup", count);
    WriteDirective(code, "", directive, value);
    WriteLine(code, "\tedup");
}

void WriteVariableStorage(CodeGenerator& code, const SymbolRec& symbol) {
    std::string dim1 = DecimalText(symbol.Dim1);
    std::string grid = dim1 + "*" + DecimalText(symbol.Dim2);
    // IsRef is tested before the type: a VAR parameter of any type keeps only its variable's
    // address, one word.
    if (symbol.IsRef) return WriteDirective(code, symbol.Name, "defw", "0");  // an address
    switch (symbol.VarType) {
        case tWord: return WriteDirective(code, symbol.Name, "defw", "0");
        case tByte: return WriteDirective(code, symbol.Name, "defb", "0");
        case tString:
            WriteDirective(code, symbol.Name, "defb", "0");
            // A STRING is its length byte, zero for empty, followed by Dim1 bytes of 32, which is
            // FontCode of a blank.
            return WriteRepeatedBlock(code, "", dim1, "defb", "32");
        // The count is left to the assembler as the text "Dim1*Dim2", for example "10*4".
        case tArrayWord: return WriteRepeatedBlock(code, symbol.Name, grid, "defw", "0");
        case tArrayByte:
        case tArrayString: return WriteRepeatedBlock(code, symbol.Name, grid, "defb", "0");
    }
}

std::string FontCodeList(const std::string& text) {
    std::string codes;
    for (char c : text) {
        // Gives the codes separated by commas; an empty text gives an empty list.
        if (!codes.empty()) codes += ',';
        codes += DecimalText(FontCode(static_cast<uint8_t>(c)));
    }
    return codes;
}

void WriteStringConstant(CodeGenerator& code, int32_t row, const std::string& text) {
    std::string label = "_STR" + DecimalText(row);
    // An empty constant still needs its label, so it is written as a single zero length byte.
    if (text.empty()) return WriteDirective(code, label, "defb", "0");  // a label for WRITE('') to print
    WriteDirective(code, label, "defb", DecimalText(static_cast<int32_t>(text.size())));
    // For 200 characters the first pass writes codes 0..127. The second pass has 72 left, which is
    // at most 128, so it is the last and ends with kCarriageReturn.
    for (size_t start = 0; start < text.size(); start += kCodesPerLine) {
        bool last = text.size() - start <= kCodesPerLine;
        WriteLine(code, "\tdefb\t" + FontCodeList(text.substr(start, kCodesPerLine)) +
                            (last ? kCarriageReturn : ""));
    }
}

}  // namespace

void WriteVariableArea(CodeGenerator& code) {
    WriteLine(code, kCarriageReturn);
    WriteLine(code, "; Variable Area");
    // Storage follows the order of the symbol table; symbols that are not variables are skipped.
    for (const SymbolRec& symbol : code.Tables.Symbols)
        if (symbol.IsVar) WriteVariableStorage(code, symbol);
}

void WriteStringConstants(CodeGenerator& code) {
    WriteLine(code, kCarriageReturn);
    WriteLine(code, "; String constants");
    code.Tables.StringConsts.ForEach([&code](int32_t row, const TStringConst& literal) {
        WriteStringConstant(code, row, literal.Text);
    });
}

void WriteProgramStackCell(CodeGenerator& code) { WriteDirective(code, "program_sp", "defw", "0"); }

void WriteChecksData(CodeGenerator& code) {
    WriteLine(code, kCarriageReturn);
    WriteLine(code, "; Checks");
    for (const StackRoom& room : code.StackRooms)
        WriteDirective(code, room.Label, "equ", DecimalText(room.Bytes));
    WriteLine(code, "data_area_end");
}

}  // namespace velmar
