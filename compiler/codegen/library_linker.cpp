/*
 * Links the run-time library by copying only the marked sections of the library file behind the
 * program. The table starts with only libAll used. Emitted ops and MarkLibrarySection set more
 * rows, and CopyLibrary then copies each marker-delimited section whose name is a used row,
 * between fixed header and footer lines.
 */
#include "compiler/codegen/library_linker.h"

#include <string>

#include "compiler/codegen/output_lines.h"

namespace velmar {

namespace {

const char kLibraryFileName[] = "libasm.lib";

// A marker is ";", any character, "=====", any character, then the section name up to
// the next blank. A marker without that blank names the rest of its line.
bool IsSectionMarker(const std::string& line) {
    // The size test makes sure positions 2..6 exist for the compare and that a name starts at
    // position 8.
    return line.size() >= 10 && line[0] == ';' && line.compare(2, 5, "=====") == 0;
}

std::string MarkerSectionName(const std::string& line) {
    // For "; ===== _mul_proc rest" the search from 8 finds the blank after the name, giving
    // "_mul_proc".
    size_t blank = line.find(' ', 8);
    return line.substr(8, blank == std::string::npos ? std::string::npos : blank - 8);
}

bool SectionUsed(const LibrarySectionTable& sections, const std::string& name) {
    // A marker whose name matches no row is treated as unused, so its section is dropped.
    for (const Type_Mas_Lib& row : sections)
        if (row.Used && row.Name == name) return true;
    return false;
}

void CopyMarkedSections(CodeGenerator& code) {
    // Lines before the first marker are always copied. Each marker line is copied, or dropped,
    // along with its own section.
    bool include = true;
    std::string& line = code.LineText;
    while (code.LibraryFile.NextLine(line)) {
        if (IsSectionMarker(line))
            include = SectionUsed(code.LibrarySections, MarkerSectionName(line));
        if (include) code.Output.Line({line, kNoOp});
    }
}

void WriteLine(CodeGenerator& code, const char* text) { code.Output.Line({text, kNoOp}); }

}  // namespace

bool OpenLibrary(ByteReader& library, const std::string& fallbackPath) {
    // The folder file is tried first; the fallback is only tried when it fails and the path is not
    // empty.
    return library.Open(kLibraryFileName) || (!fallbackPath.empty() && library.Open(fallbackPath));
}

void ResetLibrarySections(LibrarySectionTable& sections) {
    // Row 0 is skipped here and set just below, so libAll is always used.
    for (int row = 1; row < kLibrarySectionCount; ++row) sections[row].Used = false;
    sections[libAll].Used = true;
    for (int row = 0; row < kLibrarySectionCount; ++row) sections[row].Name = kLibrarySectionNames[row];
}

void MarkLibrarySection(CodeGenerator& code, LibrarySection section) {
    code.LibrarySections[section].Used = true;
}

void CopyLibrary(CodeGenerator& code) {
    // The output is told before the first library line. The header and footer are written even
    // when no library file is open.
    code.Output.LibraryBegins();
    WriteLine(code, kCarriageReturn);
    WriteLine(code, "; ***** Library Code ***** ");
    if (code.LibraryFile.IsOpen()) CopyMarkedSections(code);
    WriteLine(code, kCarriageReturn);
    WriteLine(code, "; ***** Library Ends *****");
}

}  // namespace velmar
