// Procedures and functions as the parser knows them: what a call must pass, and what an
// activation keeps. Parameters, locals and a function's result live at fixed addresses, as
// globals do; a recursive routine saves them on the stack on entry and restores them on exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmar {

struct RoutineRec {
    std::string Name;     // the assembler name
    std::string Written;  // the name as its declaration writes it
    bool IsFunction = false;
    int32_t ResultRow = -1;          // of a function: the symbol row its result is kept in
    std::vector<int32_t> Parameters;  // symbol rows, in order
    // The rows an activation owns: parameters, locals, the result, and the FOR limits of
    // loops over them.
    std::vector<int32_t> Frame;
    std::vector<int32_t> Callees;  // rows of the routines its body calls
    bool Forward = false;    // declared FORWARD
    bool Complete = false;   // its body is compiled
    bool Recursive = false;  // set when its body is compiled; a FORWARD routine always is
    bool HeldBody = false;   // its body's lines wait for its entry
};

}  // namespace velmar
