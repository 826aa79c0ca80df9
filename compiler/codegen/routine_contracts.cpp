/*
 * Lists, for each library routine the generated code calls by name, the register bits it reads and
 * the bits it writes or destroys, and looks a name up in that list. The table is a constexpr array
 * in this file, so the pointers FindContract returns stay valid for the whole run. A routine added
 * to the library needs a row here, spelt exactly as the call names it.
 */
#include "compiler/codegen/routine_contracts.h"

#include <array>

namespace velmar {

namespace {

// The 31 in the type must grow with the rows, since more initialisers than the size do not
// compile. Rows are searched in order, so a name listed twice answers with its first row.
constexpr std::array<RoutineContract, 31> kContracts = {{
    {"mul", kRegDE | kRegBC, kRegA | kFlags | kRegBC | kRegHL},
    {"div", kRegDE | kRegBC, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"convert_16bit_to_string", kRegHL, kEveryRegister},
    {"print64", kRegHL | kRegBC, kEveryRegister},
    {"move_cr64", 0, kEveryRegister},
    {"clrscr", 0, kEveryRegister},
    {"add_string", kRegA | kRegDE | kRegHL, kEveryRegister},
    {"read_key_string_n", kRegA, kEveryRegister},
    {"read_key_string", 0, kEveryRegister},
    {"pause", kRegHL, kRegA | kFlags | kRegBC | kRegHL},
    {"window", 0, kEveryRegister},
    {"8859", kRegA, kEveryRegister},  // the ROM's border routine; takes the colour in A
    {"compare_string", kRegDE | kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"convert_string_to_16bit", kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"return_read_key", 0, kEveryRegister},
    {"inkey", 0, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"key_down", kRegHL, kRegA | kFlags | kRegBC | kRegHL},
    {"random", kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"randomize", kRegHL, kRegA | kFlags | kRegHL},
    {"beep", kRegDE | kRegHL, kEveryRegister},
    {"plot", kRegDE | kRegHL, kRegA | kFlags | kRegDE | kRegHL},
    {"unplot", kRegDE | kRegHL, kRegA | kFlags | kRegDE | kRegHL},
    {"point", kRegDE | kRegHL, kRegA | kFlags | kRegDE | kRegHL},
    {"draw_line", kRegHL | kStack, kEveryRegister},  // takes three words off the stack
    // A block of a recursive procedure's frame onto the stack and back; pop_block keeps HL.
    {"push_block", kRegBC | kRegHL | kStack, kEveryRegister | kStack},
    {"pop_block", kRegBC | kRegDE | kStack, kRegA | kFlags | kRegBC | kRegDE | kStack},
    {"string_part", kRegBC | kRegDE | kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"add_part", kRegA | kRegC | kRegDE | kRegHL, kEveryRegister},
    {"find_string", kRegDE | kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"val_string", kRegHL, kRegA | kFlags | kRegBC | kRegDE | kRegHL},
    {"print_padded", kRegDE | kRegHL, kEveryRegister},
}};

}  // namespace

const RoutineContract* FindContract(std::string_view name) {
    // A linear scan with an exact, case-sensitive comparison: "MUL" or "mul " finds nothing.
    for (const RoutineContract& contract : kContracts)
        if (contract.Name == name) return &contract;
    return nullptr;
}

}  // namespace velmar
