#include "tests/support/fixture_library.h"

#include <array>

namespace velmar_test {
namespace {

const std::array<std::string, kSectionCount> kSectionNames = {
    "_all",           "_convert_16bit_to_string", "_print64",       "_move_cr64",
    "_calc_addr_scr", "_scroll_up8",              "_mul_proc",      "_div_proc",
    "_font64",        "_table_addr_scr",          "_put_text_variable",
    "_put_number_variable",                       "_clrscr",        "_pause",
    "_window",        "_put_string_temp",         "_add_string",    "_put_addr_array_string",
    "_read_string_from_keyboard",                 "_convert_string_to_16bit",
    "_return_read_key",           "_checks"};

const char kPreamble[] = "; fixture library: lines before the first marker are always copied";

std::string Section(int row, const char* lineEnd) {
    const std::string& name = kSectionNames[row];
    return "; ===== " + name + " fixture" + lineEnd + "\tbody " + name + lineEnd;
}

}  // namespace

const std::string& SectionName(int row) { return kSectionNames.at(row); }

std::string FixtureLibrary() {
    std::string text = std::string(kPreamble) + "\n";
    for (int row = 0; row < kSectionCount; ++row) text += Section(row, "\n");
    return text;
}

std::string FixtureLibraryBlock(const std::set<int>& usedRows) {
    std::string block = "\r\r\n; ***** Library Code ***** \r\n" + std::string(kPreamble) + "\r\n";
    for (int row = 0; row < kSectionCount; ++row)
        if (row == 0 || usedRows.count(row)) block += Section(row, "\r\n");
    return block + "\r\r\n; ***** Library Ends *****\r\n";
}

}  // namespace velmar_test
