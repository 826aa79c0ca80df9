#include "compiler/codegen/library_linker.h"

#include <string>

#include "compiler/codegen/output_lines.h"

namespace velmar {

namespace {

const char* const kSectionNames[kLibrarySectionCount] = {
    "_all", "_convert_16bit_to_string", "_print64", "_move_cr64", "_calc_addr_scr",
    "_scroll_up8", "_mul_proc", "_div_proc", "_font64", "_table_addr_scr",
    "_put_text_variable", "_put_number_variable", "_clrscr", "_pause", "_window",
    "_put_string_temp", "_add_string", "_put_addr_array_string",
    "_read_string_from_keyboard", "_convert_string_to_16bit", "_return_read_key", "_checks",
};

const char kLibraryFileName[] = "libasm.lib";

// A marker is ";", any character, "=====", any character, then the section name up to
// the next blank. A marker without that blank names the rest of its line.
bool IsSectionMarker(const std::string& line) {
    return line.size() >= 10 && line[0] == ';' && line.compare(2, 5, "=====") == 0;
}

std::string MarkerSectionName(const std::string& line) {
    size_t blank = line.find(' ', 8);
    return line.substr(8, blank == std::string::npos ? std::string::npos : blank - 8);
}

bool SectionUsed(const LibrarySectionTable& sections, const std::string& name) {
    for (const Type_Mas_Lib& row : sections)
        if (row.Used && row.Name == name) return true;
    return false;
}

void CopyMarkedSections(CompilationFiles& files) {
    bool include = true;
    std::string line;
    while (files.LibraryFile.NextLine(line)) {
        if (IsSectionMarker(line)) include = SectionUsed(files.LibrarySections, MarkerSectionName(line));
        if (include) files.OutputFile.Write(line + kLineEnd);
    }
}

}  // namespace

bool OpenLibrary(ByteReader& library, const std::string& fallbackPath) {
    return library.Open(kLibraryFileName) || (!fallbackPath.empty() && library.Open(fallbackPath));
}

void ResetLibrarySections(LibrarySectionTable& sections) {
    for (int row = 1; row < kLibrarySectionCount; ++row) sections[row].Used = false;
    sections[0].Used = true;
    for (int row = 0; row < kLibrarySectionCount; ++row) sections[row].Name = kSectionNames[row];
}

void MarkLibrarySection(CompilerState& state, uint8_t row) {
    state.Files.LibrarySections[row].Used = true;
}

void CopyLibrary(CompilerState& state) {
    CompilationFiles& files = state.Files;
    files.OutputFile.Write(kCarriageReturnLine);
    files.OutputFile.Write(std::string("; ***** Library Code ***** ") + kLineEnd);
    if (files.LibraryFile.IsOpen()) CopyMarkedSections(files);
    files.OutputFile.Write(kCarriageReturnLine);
    files.OutputFile.Write(std::string("; ***** Library Ends *****") + kLineEnd);
}

}  // namespace velmar
