// All state of one compilation, as the parser sees it: the parts of the layers below, each
// written by its own layer (the scanner's position and token, the symbol and constant
// tables, code generation), and the parser's own context. A layer below is handed its part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/codegen/code_generator.h"
#include "compiler/parser/routine_table.h"
#include "compiler/reader/byte_files.h"
#include "compiler/scanner/scanner.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

struct StandardName;

// A call of a standard name: its row and where the name stands.
struct StandardCallSite {
    const StandardName* Name = nullptr;
    int64_t Line = 0;
    int64_t Column = 0;
};

// Where a loop's BREAK jumps, and its CONTINUE: the loop's test, or the label of the step
// after its body, which the loop draws and places only when a CONTINUE asks for it.
struct LoopExits {
    std::string Break;
    std::string Continue;
};

// What a condition's flags say of it where it falls through, its jumps not yet written: a
// relation's comparison (in the order of the relational tokens), the test of a bare value,
// or an outcome already known.
enum class OpenTest : uint8_t {
    Equal, Greater, Less, LessEqual, GreaterEqual, NotEqual, NonZero, Zero, True, False,
};

// A condition, or an operand of one, as far as it is compiled: the chains of its jumps taken
// when it is false and when it is true, and the test still open where it falls through.
struct ConditionItem {
    Chain False = kNoChain;
    Chain True = kNoChain;
    OpenTest Open = OpenTest::True;
    bool HasRelation = false;  // a relation decides it: its value is not tested
    bool Logical = false;      // holds AND, OR or NOT: a condition that no operator may follow
};

// What the parser keeps between its rules.
struct ParserContext {
    std::string ProgramName = "NONAME";
    // The exit labels of the control statements being compiled, the innermost last: the
    // relations of a condition jump to the last one when they are false.
    std::vector<std::string> ExitLabels;
    // True while a condition is compiled with nothing of its own on the Z80 stack: only then
    // may a relation jump to its exit label.
    bool RelationsAllowed = false;
    // The operand of the condition being compiled, whose relations' jumps join its chains.
    ConditionItem* Operand = nullptr;
    // Local labels of ">=" already written under GreaterEqualExit. Only the condition that
    // pushed an exit label jumps to it, so one count suffices.
    std::string GreaterEqualExit;
    int GreaterEqualLabels = 0;
    // The loops being compiled, the innermost last: where BREAK and CONTINUE jump.
    std::vector<LoopExits> Loops;
    int Nesting = 0;  // depth of statements and expressions being compiled
    bool Checks = false;  // --checks: indexes and the stack are checked at run time
    // The innermost standard function or procedure whose call is being compiled: what an
    // error in its arguments is about.
    StandardCallSite StandardCall;
    std::vector<RoutineRec> Routines;
    int32_t CurrentRoutine = -1;  // the routine whose body is being compiled, -1 in the main block
    uint32_t CallsCompiled = 0;   // calls of procedures and functions so far
    int StringBuilds = 0;  // string expressions being compiled, one inside another's index
    // The string parameters whose arguments are being built in their cells, innermost last.
    std::vector<int32_t> ArgumentCells;
    // The STRINGs that the functions and character reads of the STRING assignment being
    // compiled read: such a target is built elsewhere and copied, so that they read its value
    // from before the assignment.
    std::vector<std::string> StringsRead;
};

struct CompilerState : Scanner, SymbolTables, CodeGenerator, ParserContext {
    CompilerState(CompilationFiles& files, OutputStage& output)
        : Scanner(files.SourceFile, files.ListingFile),
          SymbolTables(static_cast<Scanner&>(*this)),
          CodeGenerator(output, static_cast<SymbolTables&>(*this), files.LibraryFile) {}
};

// Makes `label` the innermost exit label while it lives.
class ExitLabelScope {
public:
    ExitLabelScope(CompilerState& state, const std::string& label) : labels_(state.ExitLabels) {
        labels_.push_back(label);
    }
    ~ExitLabelScope() { labels_.pop_back(); }
    ExitLabelScope(const ExitLabelScope&) = delete;
    ExitLabelScope& operator=(const ExitLabelScope&) = delete;

private:
    std::vector<std::string>& labels_;
};

// Makes a loop the innermost while it lives.
class LoopScope {
public:
    LoopScope(CompilerState& state, const std::string& breakLabel,
              const std::string& continueLabel = "")
        : loops_(state.Loops) {
        loops_.push_back({breakLabel, continueLabel});
    }
    ~LoopScope() { loops_.pop_back(); }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
    // The label a CONTINUE of this loop jumped to, if one did.
    const std::string& Continued() const { return loops_.back().Continue; }

private:
    std::vector<LoopExits>& loops_;
};

// Reads the first character and the first token.
void InitCompiler(CompilerState& state);

}  // namespace velmar
