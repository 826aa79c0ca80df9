// What each run-time library routine that the generated code calls takes and destroys, from
// the routine's own comment in libasm.lib: the one statement of it, read by the optimiser
// and by the test of the catalogue, which fails for a call of a routine not listed here.
#pragma once

#include <string_view>

#include "compiler/codegen/op_catalogue.h"

namespace velmar {

struct RoutineContract {
    std::string_view Name;
    RegisterSet Reads;   // its inputs
    RegisterSet Writes;  // its outputs and what it destroys
};

// The contract of the routine `name` ("mul", "8859"), or nullptr for any other call: a
// procedure of the program, or a routine whose use is unknown.
const RoutineContract* FindContract(std::string_view name);

}  // namespace velmar
