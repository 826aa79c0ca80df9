/*
 * Checks rules that must hold for any input. CheckCompilation compiles a source twice with the
 * fixture library and tests the outcome's source, output, listing, error line and repeatability.
 * CheckLibraryCopy drives the library linker directly and compares its output with ExpectedBlock,
 * which reads the marker rules line by line without the linker. Each check returns the first
 * broken rule as text, or an empty string.
 */
#include "tests/support/invariants.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "compiler/codegen/library_linker.h"
#include "compiler/parser/compiler_state.h"
#include "tests/support/compiled_program.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"
#include "tests/support/temp_folder.h"

namespace velmar_test {
namespace {

// Everything the compiler may ever read of a source: up to the first Ctrl+Z.
std::string ReadablePart(const std::string& source) { return source.substr(0, source.find('\x1a')); }

std::string CheckListing(const Compilation& outcome, const std::string& readable) {
    // With no error the marker is empty, so the whole listing must be a prefix of the readable
    // source. With an error, the listing must end in exactly that marker, and what comes before it
    // must be such a prefix.
    std::string marker = outcome.compiled ? "" : ErrorMarker(outcome.errorLine, outcome.errorMessage);
    const std::string& listing = outcome.listing;
    if (listing.size() < marker.size() || listing.substr(listing.size() - marker.size()) != marker)
        return "the listing does not end in the one marker";
    std::string read = listing.substr(0, listing.size() - marker.size());
    // compare clamps its length to what readable holds, so a listing longer than the readable part
    // fails here.
    if (readable.compare(0, read.size(), read) != 0) return "the listing is not the bytes read so far";
    return "";
}

std::string CheckLine(const Compilation& outcome, const std::string& readable) {
    if (outcome.compiled) return "";
    long lineEnds = std::count(readable.begin(), readable.end(), '\r') +
                    std::count(readable.begin(), readable.end(), '\n');
    if (outcome.errorLine < 1 || outcome.errorLine > lineEnds + 1)
        return "line " + std::to_string(outcome.errorLine) + " lies outside the source";
    return "";
}

// The copy rules written out once more, line by line, as a second opinion on the linker.
std::string ExpectedBlock(const std::string& library, uint64_t usedRows) {
    std::set<std::string> used;
    for (int row = 0; row < kSectionCount; ++row)
        if (row == 0 || (usedRows >> row & 1)) used.insert(SectionName(row));
    std::string block = "\r\r\n; ***** Library Code ***** \r\n";
    // Only what comes before the first Ctrl+Z is read, so nothing after it reaches the block.
    std::string text = ReadablePart(library);
    // Lines before the first marker are copied, which keeps the preamble.
    bool include = true;
    for (size_t start = 0; start < text.size();) {
        size_t feed = text.find('\n', start);
        std::string line = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        // CR is stripped only from a line ended by LF, so a final line with no LF keeps its
        // trailing CR.
        if (feed != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        start = feed == std::string::npos ? text.size() : feed + 1;
        // A marker is ';', any one byte, then "=====" at offset 2, at least 10 bytes long. The
        // name runs from offset 8 to the next blank: "; ===== _all fixture" gives "_all".
        if (line.size() >= 10 && line[0] == ';' && line.substr(2, 5) == "=====") {
            std::string name = line.substr(8);
            include = used.count(name.substr(0, name.find(' '))) > 0;
        }
        // A marker line is itself copied only when its section is used.
        if (include) block += line + "\r\n";
    }
    return block + "\r\r\n; ***** Library Ends *****\r\n";
}

}  // namespace

std::string CheckCompilation(const std::string& source, bool checks) {
    Compilation first = CompileSource(source, checks);
    // The first run must leave prog.prg exactly as it was written.
    if (first.source != source) return "the source was changed";
    if (first.outputLeft != first.compiled)
        return first.compiled ? "a compiled program left no output" : "a compile error left its output";
    const std::string readable = ReadablePart(source);
    for (const std::string& problem : {CheckListing(first, readable), CheckLine(first, readable)})
        if (!problem.empty()) return problem;
    // A second compile in another fresh folder must reproduce every byte and the same error.
    Compilation second = CompileSource(source, checks);
    if (second.compiled != first.compiled || second.errorLine != first.errorLine ||
        second.errorMessage != first.errorMessage || second.output != first.output ||
        second.listing != first.listing)
        return "a second run gave other bytes";
    return "";
}

std::string CheckLibraryCopy(const std::string& input) {
    // An input under three bytes cannot choose sections, so it passes at once.
    if (input.size() < 3) return "";
    uint64_t usedRows = 0;  // a bit for each row: there are more rows than an unsigned has bits
    // Bytes 2, 1 and 0 are shifted in, so byte 0 gives bits 0 to 7, byte 1 bits 8 to 15, and byte
    // 2 bits 16 to 23. For example, bytes 0x02, 0x01, 0x00 mark rows 1 and 8.
    for (int i = 2; i >= 0; --i) usedRows = usedRows << 8 | static_cast<unsigned char>(input[i]);
    const std::string library = input.substr(3);
    TempFolder folder;
    WriteBytes("libasm.lib", library);
    {
        velmar::CompilationFiles files;
        if (!files.LibraryFile.Open("libasm.lib") || !files.OutputFile.Create("library.out"))
            return "the files cannot be opened";
        velmar::OutputWriter writer(files.OutputFile);
        velmar::CompilerState state(files, writer);
        // Marking starts at row 1; row 0 is left to the linker, and ExpectedBlock always counts it
        // as used.
        for (int row = 1; row < kSectionCount; ++row)
            if (usedRows >> row & 1) state.LibrarySections[row].Used = true;
        velmar::CopyLibrary(state);
        files.OutputFile.Close();
    }
    if (ReadBytes("library.out") != ExpectedBlock(library, usedRows))
        return "the library block breaks the copy rules";
    return "";
}

}  // namespace velmar_test
