// What code generation keeps while a program is translated: where its lines go, the label
// counter, the library sections the code calls, the target of string appends, and the
// lines of a STRING assignment or a condition that are held back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compiler/codegen/jump_chains.h"
#include "compiler/codegen/library_sections.h"
#include "compiler/codegen/output_stage.h"
#include "compiler/codegen/split_template.h"
#include "compiler/reader/byte_files.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

// A STRING assignment's code, held back from the output until its string expression has
// ended: only then is it known whether the target is among its own operands.
struct HeldStringCode {
    // Appends are written as they come, not held as operands: a string built in string_temp
    // inside a held assignment (an argument of a call in an index).
    bool Direct = false;
    bool RefOperand = false;  // an operand is a VAR parameter, which may be the target itself
    struct Operand {
        std::vector<KeptLine> Lines;  // its code, written before it is appended
        std::string Source;           // the string appended; empty for a part of a string
        uint8_t AppendOp;             // opAppendString, or opAppendPart after a part's code
    };
    std::vector<KeptLine> Pending;  // lines written since the last operand
    std::vector<Operand> Operands;
};

// The words the code of the block being compiled keeps on the Z80 stack (a binary operator's
// left operand, an element's address), as the lines are written, and the most at any point.
struct ExpressionStack {
    int32_t Words = 0;
    int32_t DeepestWords = 0;
};

// In a checked build: the bytes of stack a block needs below its return address, under the
// label its stack checks name.
struct StackRoom {
    std::string Label;
    uint16_t Bytes = 0;
};

struct CodeGenerator {
    CodeGenerator(OutputStage& output, SymbolTables& tables, ByteReader& libraryFile);

    OutputStage& Output;
    const SplitCatalogue& Catalogue;
    SymbolTables& Tables;  // read only; its Errors take the reports of code generation too
    ByteReader& LibraryFile;     // not open when no library could be found
    LibrarySectionTable LibrarySections;

    uint16_t LabelCount = 0;
    bool LabelCountWrapped = false;  // all 65536 label names are taken

    bool Optimise = false;  // -O: loops and elements in the forms the optimiser rewrites best
    std::string StringTarget;
    uint8_t StringCapacity = 0;  // characters StringTarget holds at most
    ExpressionStack Expressions;
    std::vector<StackRoom> StackRooms;
    std::optional<HeldCondition> Condition;  // while a condition's code is held
    // The STRING assignments whose code is held, the innermost last: a call's string
    // argument is one inside an index of another.
    std::vector<HeldStringCode> HeldCodes;
    // While a procedure's body is compiled: its lines, held until it is known what its entry
    // and exit must keep (a procedure that turns out to be recursive keeps its frame).
    std::vector<KeptLine>* HeldBody = nullptr;

    std::string LineText;  // the text of the line being written, its buffer kept from line to line
    LineTags NextTags = 0;  // for the next code line written
    // -g: every code line carries SourceLine, the line of the statement being compiled.
    bool SourceLines = false;
    int64_t SourceLine = 0;
};

// Code lines go to the innermost held STRING assignment, else to a held condition, else to
// the held body, else to Output. The first one written after TagNextLine carries its tags.
void WriteCodeLine(CodeGenerator& code, const OutputLine& line);
inline void TagNextLine(CodeGenerator& code, LineTags tags) { code.NextTags |= tags; }
// The lines of a held operand, written again in order.
void WriteCodeLines(CodeGenerator& code, const std::vector<KeptLine>& lines);

std::string NewLabel(CodeGenerator& code);

}  // namespace velmar
