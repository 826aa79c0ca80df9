// The recursive-descent translator. Each rule starts on the first token of its construct,
// leaves on the first token after it, and writes code through EmitOp as it reads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/parser/compiler_state.h"

namespace velmar {

// Arithmetic and relational expressions: the value ends up in HL.
void CompileExpression(CompilerState& state);
// The condition of IF, WHILE or UNTIL, jumping to the innermost exit label when it is false:
// relations and values joined by AND, OR and NOT.
void CompileCondition(CompilerState& state);
// Whether the first factor of an expression may be a string: never as the right operand of
// a relation whose left operand is a number.
// Compiled: the first factor's value is in HL already.
enum class FirstFactor { Any, Number, Compiled };
void CompileSimpleExpression(CompilerState& state, FirstFactor first = FirstFactor::Any);
// The rest of an expression whose first factor's value is in HL.
void CompileExpressionAfterFactor(CompilerState& state);
// An index: an expression without relations.
void CompileIndex(CompilerState& state);
void CompileTerm(CompilerState& state, FirstFactor first = FirstFactor::Any);
void CompileRelation(CompilerState& state);
void CompileFactor(CompilerState& state, FirstFactor first = FirstFactor::Any);
// Conditions (conditions.cpp). After a comparison that leaves the flags as opGreater does
// (zero when left = right, carry when left > right): the relational operator decides the
// operand being compiled, its jumps not yet written.
void OpenRelation(CompilerState& state, uint8_t relation);
// Before arithmetic goes on after a relation: its jumps for false, to the operand's chain.
void CloseRelation(CompilerState& state);
// "(" condition ")" as the first factor of an operand at the top of a condition: a group
// holding AND, OR or NOT is a condition, any other the expression it always was.
void CompileParenthesisedCondition(CompilerState& state);

// Pushes the address of element [i] or [i, j] of a word or byte array; the current token is "[".
void CompileElementAddress(CompilerState& state, int32_t symbolRow);
// "[" index "]" of a string array: stores the element's address in addr_array_string.
void CompileStringElementAddress(CompilerState& state, int32_t symbolRow);
// The element of a string array that is written or read into: the one indexed, else the one
// addressed last, which a checked build makes sure lies in the array. `line` is the name's.
void CompileStringElementTarget(CompilerState& state, int32_t symbolRow, int64_t line);

// Characters of strings. `operand` is a STRING's name, or "(addr_array_string)" for the
// element of a string array addressed last; the current token is the "[" of the index.
// The character's code (0 outside the string) into HL.
void CompileCharRead(CompilerState& state, const std::string& operand);
// "[" index "]" ":=" expression: the low byte of the value becomes the character.
void CompileCharWrite(CompilerState& state, const std::string& operand);

// String relations at the top of a condition.
// A string literal, or the name of a STRING or an ARRAYSTRING.
bool StartsStringOperand(CompilerState& state);
// At the top of a condition: a string operand followed by a relational operator is compared
// as a string; otherwise a STRING is a word factor, an ARRAYSTRING without index a byte one.
void CompileStringRelationOrFactor(CompilerState& state);
// The first factor of a number relation's right operand, where a string may not stand.
void CompileFactorRefusingStrings(CompilerState& state);

// String expressions and the statement that starts with a name.
// The characters a STRING or an element of an ARRAYSTRING holds at most (never above 255).
uint8_t DeclaredCapacity(const SymbolRec& symbol);
// A string operand already read: the code that computes it, and the string appended.
struct StringOperandRead {
    std::vector<KeptLine> Lines;
    std::string Source;
};
// Clears string_temp and appends a string expression's operands to it, at most `capacity`
// characters; `firstRead`, when given, is its first operand, already read (an empty Source
// appends nothing).
void CompileStringInTemp(CompilerState& state,
                         const std::optional<StringOperandRead>& firstRead = std::nullopt,
                         uint8_t capacity = 255);
// Appends `source` to StringTarget with `appendOp`, or notes it while a STRING
// assignment's code is held.
void AppendOperand(CompilerState& state, const std::string& source, uint8_t appendOp = opAppendString);
// Runs `compile` with its code lines held back, and gives them.
std::vector<KeptLine> HoldCode(CompilerState& state, const std::function<void()>& compile);
// Runs `compile`; an expression that is a number alone gives its value, and its load is not
// written.
std::optional<int32_t> CompileUnlessConstant(CompilerState& state,
                                             const std::function<void()>& compile);
// Notes that the expression being compiled reads the STRING `name`.
void NoteStringRead(CompilerState& state, const std::string& name);
// Pools the current string literal, consumes it and gives its label.
std::string ReadStringLiteral(CompilerState& state);
void CompileStringFactor(CompilerState& state);
void CompileStringExpression(CompilerState& state);
void CompileAssignment(CompilerState& state);
// A string expression into the STRING of `row`, as an assignment's value, or as a call's
// argument into its parameter, which a failed check may leave part built as the plain build
// does: the program ends there.
void CompileStringInto(CompilerState& state, int32_t row, bool argument = false);

// Statements and control flow.
void CompileStatement(CompilerState& state);
void CompileBlock(CompilerState& state);
void CompileIf(CompilerState& state);
void CompileWhile(CompilerState& state);
void CompileRepeat(CompilerState& state);
void CompileFor(CompilerState& state);
// ASM, then lines of assembler copied as they stand, up to a line holding only END.
void CompileAsmBlock(CompilerState& state);
// Statements up to `closing`, which is left current. Semicolons are optional separators:
// the grammar finds where each statement ends.
void CompileStatementsUntil(CompilerState& state, uint8_t closing);
void CompileCase(CompilerState& state);
void CompileBreak(CompilerState& state);
void CompileContinue(CompilerState& state);

// Screen and keyboard statements; each starts on its keyword.
void CompileWrite(CompilerState& state);
void CompileWriteln(CompilerState& state);
void CompileRead(CompilerState& state);
void CompileReadln(CompilerState& state);
void CompileGotoXY(CompilerState& state);
void CompileClrScr(CompilerState& state);
void CompileColor(CompilerState& state);
void CompileBorder(CompilerState& state);
void CompilePause(CompilerState& state);
void CompileWindow(CompilerState& state);

// The run-time checks of a --checks build; without it they write nothing.
// HL holds an index: the program stops unless it lies in 1..bound.
void CheckIndex(CompilerState& state, uint16_t bound, int64_t line);
// A string element written without an index: the program stops unless the element
// addressed last lies in the array of that row.
void CheckAddressedElement(CompilerState& state, int32_t symbolRow, int64_t line);
// Before a call of `procedure`: the program stops unless the stack has room for it.
void CheckStackBeforeCall(CompilerState& state, const std::string& procedure, int64_t line);
// At the main block's start: keeps the stack pointer that a stop returns to BASIC with, and
// stops unless the stack has room for `block`.
void StartMainBlock(CompilerState& state, const std::string& block, int64_t line);
// After the body of `block`, a procedure or the main block: the room it needs below its
// return address, for the stack checks that name it.
void KeepStackRoom(CompilerState& state, const std::string& block);
// The bytes of stack a block needs below its return address: the words its deepest
// expression keeps pushed.
uint16_t StackRoomBytes(const ExpressionStack& expressions);
// HL holds an index, DE the address of a string: the program stops unless it lies in 1..the
// string's length.
void CheckCharIndex(CompilerState& state, int64_t line);

// Declarations and program structure.
void CompileProgram(CompilerState& state);
void CompileVarSection(CompilerState& state);
void CompileDeclaration(CompilerState& state);
struct DeclaredBounds {
    uint8_t Dims = 0;
    uint16_t Dim1 = 0;
    uint16_t Dim2 = 0;
};
// The bounds a type name requires, read right behind it.
DeclaredBounds ReadBounds(CompilerState& state, int32_t type);
// Reads the name of a new variable, parameter or routine. `listed` holds the names read
// before it in the same declaration, which are not in the table yet.
std::string GetNewName(CompilerState& state, const std::vector<std::string>& listed = {});
// A global, or inside a routine a parameter or local of it (`byRef`: a VAR parameter).
void DeclareVariable(CompilerState& state, const std::string& name, int32_t type,
                     const DeclaredBounds& bounds, bool byRef);
void CompileConstSection(CompilerState& state);
// A constant's name where a variable must stand (an assignment's or READ's target).
void RefuseConstantTarget(CompilerState& state);

// Procedures and functions.
// PROCEDURE or FUNCTION: a header, then FORWARD or the locals and the body.
void CompileProcedure(CompilerState& state);
// After the main block: a FORWARD routine without its body ends the compilation.
void RefuseMissingBodies(CompilerState& state);
// A recursive routine keeps each row of its frame on the stack: StackBytes bytes of it, a
// block of whole words for a string or an array of StorageBytes bytes. Its arguments come
// the same way, but for the last one when LastArgumentInHL.
int32_t StorageBytes(const SymbolRec& symbol);
int32_t StackBytes(const SymbolRec& symbol);
bool LastArgumentInHL(const CompilerState& state, const RoutineRec& routine);
// Words a block's push or drop moves the stack by, beyond the pushes and pops the
// catalogue's lines count: what a checked build's room for the block being compiled holds.
void NoteStackWords(CompilerState& state, int32_t words);
// True when the symbol row names a function.
bool IsFunction(const CompilerState& state, int32_t row);
// A call, its name read: the arguments, then the call; a function leaves its result in HL.
void CompileCall(CompilerState& state, int32_t row, int64_t line);
// A statement that starts with a routine's name, read: a call, or in a function's own body
// the assignment of its result.
void CompileRoutineStatement(CompilerState& state, int32_t row, int64_t line);
// A FOR loop over a parameter or local of a recursive routine keeps its limit in the frame.
void NoteLoopLimit(CompilerState& state, int32_t variableRow, int32_t limitRow);

// Variables as the code reaches them: a VAR parameter through the address it holds.
// The operand of a string or an array: its label, or for a VAR parameter "(label)".
std::string StorageOperand(const SymbolRec& symbol);
void LoadVariable(CompilerState& state, int32_t row);
void StoreVariable(CompilerState& state, int32_t row);

}  // namespace velmar
