// The standard names: the functions and procedures the language knows without a
// declaration. A name is looked up here only when the program declares nothing of that
// name, so a program's own variable or procedure of the same name is the one it uses.
#pragma once

#include <cstdint>
#include <string_view>

#include "compiler/parser/compiler_state.h"

namespace velmar {

enum class StandardKind : uint8_t {
    Function,   // stands in an expression and leaves its value in HL
    Procedure,  // stands as a statement
    StringFunction,  // stands as a string operand and appends its string to StringTarget
};

struct StandardName {
    const char* Name;  // as the scanner gives it: upper case
    StandardKind Kind;
    uint8_t MinArguments;
    uint8_t MaxArguments;
    // Compiles the call, entered on the token after the name: the arguments (through
    // call_arguments.h, which checks their number against the row's) and the code.
    void (*Compile)(CompilerState& state, const StandardName& name);
    // For CompileValueCall: the operation written after the arguments.
    uint8_t Op = 0;
};

// Every row, for those who list them.
struct StandardNameRows {
    const StandardName* Begin;
    const StandardName* End;
    const StandardName* begin() const { return Begin; }
    const StandardName* end() const { return End; }
};
StandardNameRows StandardNames();

// The row of `name` (upper case, no underscore) and `kind`, or nullptr.
const StandardName* FindStandardName(std::string_view name, StandardKind kind);

// Whether the current token is a name the program does not declare and that is a standard
// name of `kind`.
bool StartsStandardCall(CompilerState& state, StandardKind kind);

// When the current token is a name the program does not declare and that is a standard
// name of `kind`, compiles the call and returns true; else changes nothing.
bool CompileStandardCall(CompilerState& state, StandardKind kind);

}  // namespace velmar
