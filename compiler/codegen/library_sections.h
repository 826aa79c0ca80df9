// The sections of the run-time library "libasm.lib" that a program may need, by name. The
// catalogue marks them by these names; a section's row is its place in the table.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

namespace velmar {

enum LibrarySection : uint8_t {
    libAll, libConvert16BitToString, libPrint64, libMoveCr64, libCalcAddrScr, libScrollUp8,
    libMulProc, libDivProc, libFont64, libTableAddrScr, libPutTextVariable,
    libPutNumberVariable, libClrScr, libPause, libWindow, libPutStringTemp, libAddString,
    libPutAddrArrayString, libReadStringFromKeyboard, libConvertStringTo16Bit,
    libReturnReadKey, libChecks, libInkey, libRandom, libBeep, libPlot, libLine,
    libFrames, libStringChars, libStringPart, libFindString, libValString, libPrintPadded,
};

// The section markers' names, one for each LibrarySection in its order.
inline constexpr const char* kLibrarySectionNames[] = {
    "_all", "_convert_16bit_to_string", "_print64", "_move_cr64", "_calc_addr_scr",
    "_scroll_up8", "_mul_proc", "_div_proc", "_font64", "_table_addr_scr",
    "_put_text_variable", "_put_number_variable", "_clrscr", "_pause", "_window",
    "_put_string_temp", "_add_string", "_put_addr_array_string",
    "_read_string_from_keyboard", "_convert_string_to_16bit", "_return_read_key", "_checks",
    "_inkey", "_random", "_beep", "_plot", "_line", "_frames", "_string_chars", "_string_part",
    "_find_string", "_val_string", "_print_padded",
};
constexpr int kLibrarySectionCount = static_cast<int>(std::size(kLibrarySectionNames));
static_assert(kLibrarySectionCount == libPrintPadded + 1, "a section without its name");

// One section of the run-time library and whether the program needs it.
struct Type_Mas_Lib {
    bool Used = false;
    std::string Name;
};
using LibrarySectionTable = std::array<Type_Mas_Lib, kLibrarySectionCount>;

}  // namespace velmar
