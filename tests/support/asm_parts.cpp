/*
 * Cuts compiler output into the parts tests compare: the procedures between the header and the
 * MAIN line, the main block without its closing ret, the library block with its markers, and the
 * data after it. Code builds expected text in the same CRLF layout. Each cut looks for fixed
 * marker strings, and a missing marker gives kNotFound instead of an exception, so a comparison
 * fails while showing a readable value.
 */
#include "tests/support/asm_parts.h"

namespace velmar_test {
namespace {

const std::string kHeader = "      org   23900\r\n      jp    MAIN\r\n";
const std::string kMainLabel = "MAIN\r\n";
const std::string kMainReturn = "      ret\r\n";
// Both library markers start with an extra carriage return, and output must match them byte for
// byte.
const std::string kLibraryStart = "\r\r\n; ***** Library Code ***** \r\n";
const std::string kLibraryEnd = "\r\r\n; ***** Library Ends *****\r\n";
const std::string kNotFound = "<part not found in output>";

// The text between the end of `from` and the start of `to`, both searched from `start`.
std::string Between(const std::string& text, const std::string& from, const std::string& to,
                    size_t start = 0) {
    size_t begin = text.find(from, start);
    if (begin == std::string::npos) return kNotFound;
    begin += from.size();
    size_t end = text.find(to, begin);
    if (end == std::string::npos) return kNotFound;
    return text.substr(begin, end - begin);
}

// Steps from line start to line start after the header, so that MAIN only counts when it fills a
// whole line. It returns npos when the output does not open with the exact header or when no such
// line exists.
size_t MainLabelPosition(const std::string& output) {
    if (output.compare(0, kHeader.size(), kHeader) != 0) return std::string::npos;
    size_t at = kHeader.size();
    while (at < output.size() && output.compare(at, kMainLabel.size(), kMainLabel) != 0) {
        at = output.find("\r\n", at);
        if (at == std::string::npos) return at;
        at += 2;
    }
    return at < output.size() ? at : std::string::npos;
}

}  // namespace

// A line ending in ':' becomes a label at column 0 without its colon, and any other line is
// indented by six spaces. For example, {"MAIN:", "ret"} gives "MAIN\r\n      ret\r\n".
std::string Code(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!line.empty() && line.back() == ':')
            text += line.substr(0, line.size() - 1);
        else
            text += "      " + line;
        text += "\r\n";
    }
    return text;
}

std::string MainBlock(const std::string& output) {
    size_t main = MainLabelPosition(output);
    if (main == std::string::npos) return kNotFound;
    // The search starts at the MAIN line itself so that an earlier MAIN text cannot be taken. The
    // block must end in the bare ret, which is then dropped from the result.
    std::string block = Between(output, kMainLabel, kLibraryStart, main);
    if (block.size() < kMainReturn.size() ||
        block.compare(block.size() - kMainReturn.size(), kMainReturn.size(), kMainReturn) != 0)
        return kNotFound;
    return block.substr(0, block.size() - kMainReturn.size());
}

std::string Procedures(const std::string& output) {
    size_t main = MainLabelPosition(output);
    if (main == std::string::npos) return kNotFound;
    return output.substr(kHeader.size(), main - kHeader.size());
}

std::string LibraryBlock(const std::string& output) {
    std::string inside = Between(output, kLibraryStart, kLibraryEnd);
    return inside == kNotFound ? inside : kLibraryStart + inside + kLibraryEnd;
}

// Everything after the library's end marker, up to the end of the output.
std::string DataAreas(const std::string& output) {
    size_t end = output.find(kLibraryEnd);
    return end == std::string::npos ? kNotFound : output.substr(end + kLibraryEnd.size());
}

}  // namespace velmar_test
