#include "compiler/codegen/data_area.h"

#include <string>

#include "compiler/codegen/font_code.h"
#include "compiler/codegen/output_lines.h"
#include "compiler/tables/string_pool.h"

namespace velmar {

namespace {

constexpr size_t kCodesPerLine = 128;  // the most values an assembler takes on one defb line

std::string Directive(const std::string& label, const char* directive, const std::string& operand) {
    return label + "\t" + directive + "\t" + operand + kLineEnd;
}

// A block of `count` copies of one defb/defw line.
std::string RepeatedBlock(const std::string& label, const std::string& count, const char* directive,
                          const char* value) {
    return Directive(label, "dup", count) + Directive("", directive, value) + "\tedup" + kLineEnd;
}

std::string VariableStorage(const SymbolRec& symbol) {
    std::string dim1 = DecimalText(symbol.Dim1);
    std::string grid = dim1 + "*" + DecimalText(symbol.Dim2);
    switch (symbol.VarType) {
        case tWord: return Directive(symbol.Name, "defw", "0");
        case tByte: return Directive(symbol.Name, "defb", "0");
        case tString: return Directive(symbol.Name, "defb", "0") + RepeatedBlock("", dim1, "defb", "32");
        case tArrayWord: return RepeatedBlock(symbol.Name, grid, "defw", "0");
        case tArrayByte:
        case tArrayString: return RepeatedBlock(symbol.Name, grid, "defb", "0");
        default: return "";
    }
}

std::string FontCodeList(const std::string& text) {
    std::string codes;
    for (char c : text) {
        if (!codes.empty()) codes += ',';
        codes += DecimalText(FontCode(static_cast<uint8_t>(c)));
    }
    return codes;
}

}  // namespace

void WriteVariableArea(CompilerState& state) {
    ByteWriter& out = state.Files.OutputFile;
    out.Write(kCarriageReturnLine);
    out.Write(std::string("; Variable Area") + kLineEnd);
    for (const SymbolRec& symbol : state.Symbols)
        if (symbol.IsVar) out.Write(VariableStorage(symbol));
}

void WriteStringConstants(CompilerState& state) {
    ByteWriter& out = state.Files.OutputFile;
    out.Write(kCarriageReturnLine);
    out.Write(std::string("; String constants") + kLineEnd);
    state.StringConsts.ForEach([&out](int32_t row, const TStringConst& literal) {
        const std::string& text = literal.Text;
        std::string label = "_STR" + DecimalText(row);
        if (text.empty()) {
            out.Write(Directive(label, "defb", "0"));  // a label for WRITE('') to print
            return;
        }
        out.Write(Directive(label, "defb", DecimalText(static_cast<int32_t>(text.size()))));
        for (size_t start = 0; start < text.size(); start += kCodesPerLine) {
            bool last = text.size() - start <= kCodesPerLine;
            out.Write("\tdefb\t" + FontCodeList(text.substr(start, kCodesPerLine)) +
                      (last ? kCarriageReturnLine : kLineEnd));
        }
    });
}

void WriteChecksData(CompilerState& state) {
    ByteWriter& out = state.Files.OutputFile;
    out.Write(kCarriageReturnLine);
    out.Write(std::string("; Checks") + kLineEnd);
    out.Write(Directive("program_sp", "defw", "0"));
    out.Write(std::string("data_area_end") + kLineEnd);
}

}  // namespace velmar
