#include "tests/support/invariants.h"

#include <algorithm>
#include <exception>
#include <set>

#include "compiler/codegen/library_linker.h"
#include "compiler/compilation.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"

namespace velmar_test {
namespace {

struct Outcome {
    bool compiled = false;
    int line = 0;
    std::string message;
    std::string output;
    std::string listing;

    bool operator==(const Outcome& other) const {
        return compiled == other.compiled && line == other.line && message == other.message &&
               output == other.output && listing == other.listing;
    }
};

// Everything the compiler may ever read of a source: up to the first Ctrl+Z.
std::string ReadablePart(const std::string& source) { return source.substr(0, source.find('\x1a')); }

bool StartsWith(const std::string& text, const std::string& prefix, size_t length) {
    return length <= text.size() && length <= prefix.size() && text.compare(0, length, prefix, 0, length) == 0;
}

Outcome Compile(std::string& failure) {
    Outcome outcome;
    try {
        velmar::CompileFile({"fuzz.prg", ""});
        outcome.compiled = true;
    } catch (const velmar::CompileError& error) {
        outcome.line = error.Line();
        outcome.message = error.Message();
    } catch (const std::exception& error) {
        failure = std::string("neither success nor a compile error: ") + error.what();
    }
    outcome.output = ReadBytes("fuzz.prg.asm");
    outcome.listing = ReadBytes("error.prg");
    return outcome;
}

std::string CheckListing(const Outcome& outcome, const std::string& readable) {
    std::string marker = outcome.compiled ? "" : "      << \a(" + std::to_string(outcome.line) +
                                                     ") Error: " + outcome.message + ". >>";
    const std::string& listing = outcome.listing;
    if (listing.size() < marker.size() || listing.compare(listing.size() - marker.size(), marker.size(), marker) != 0)
        return "the listing does not end in the one marker";
    if (!StartsWith(readable, listing, listing.size() - marker.size()))
        return "the listing is not the bytes read so far";
    return "";
}

std::string CheckLine(const Outcome& outcome, const std::string& readable) {
    if (outcome.compiled) return "";
    long lineEnds = std::count(readable.begin(), readable.end(), '\r') +
                    std::count(readable.begin(), readable.end(), '\n');
    if (outcome.line < 1 || outcome.line > lineEnds + 1)
        return "line " + std::to_string(outcome.line) + " lies outside the source";
    return "";
}

// The copy rules written out once more, line by line, as a second opinion on the linker.
std::string ExpectedBlock(const std::string& library, unsigned usedRows) {
    std::set<std::string> used;
    for (int row = 0; row < kSectionCount; ++row)
        if (row == 0 || (usedRows >> row & 1)) used.insert(SectionName(row));
    std::string block = "\r\r\n; ***** Library Code ***** \r\n";
    std::string text = ReadablePart(library);
    bool include = true;
    for (size_t start = 0; start < text.size();) {
        size_t feed = text.find('\n', start);
        std::string line = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        if (feed != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        start = feed == std::string::npos ? text.size() : feed + 1;
        if (line.size() >= 10 && line[0] == ';' && line.substr(2, 5) == "=====") {
            std::string name = line.substr(8);
            include = used.count(name.substr(0, name.find(' '))) > 0;
        }
        if (include) block += line + "\r\n";
    }
    return block + "\r\r\n; ***** Library Ends *****\r\n";
}

}  // namespace

std::string CheckCompilation(const std::string& source) {
    WriteBytes("fuzz.prg", source);
    std::string failure;
    Outcome first = Compile(failure);
    if (!failure.empty()) return failure;
    if (ReadBytes("fuzz.prg") != source) return "the source was changed";
    const std::string readable = ReadablePart(source);
    for (const std::string& problem : {CheckListing(first, readable), CheckLine(first, readable)})
        if (!problem.empty()) return problem;
    Outcome second = Compile(failure);
    if (!failure.empty()) return failure;
    if (!(second == first)) return "a second run gave other bytes";
    return "";
}

std::string CheckLibraryCopy(const std::string& input) {
    if (input.size() < 3) return "";
    unsigned usedRows = 0;
    for (int i = 2; i >= 0; --i) usedRows = usedRows << 8 | static_cast<unsigned char>(input[i]);
    const std::string library = input.substr(3);
    WriteBytes("libasm.lib", library);
    {
        velmar::CompilationFiles files;
        if (!files.LibraryFile.Open("libasm.lib") || !files.OutputFile.Create("library.out"))
            return "the files cannot be opened";
        velmar::ResetLibrarySections(files.LibrarySections);
        for (int row = 1; row < kSectionCount; ++row)
            if (usedRows >> row & 1) files.LibrarySections[row].Used = true;
        velmar::CompilerState state(files);
        velmar::CopyLibrary(state);
        files.OutputFile.Close();
    }
    if (ReadBytes("library.out") != ExpectedBlock(library, usedRows))
        return "the library block breaks the copy rules";
    return "";
}

}  // namespace velmar_test
