/*
 * Reads the golden catalogue, parses it into rows keyed by heading, and expands a row's template
 * lines into the exact bytes the emitter should write. GoldenCatalogueText and GoldenCatalogue
 * build their values as function statics on first call, so the file is read and parsed at most
 * once per process. CatalogueFragment looks up a row in that cached map, fills its placeholders,
 * and adds the six-blank indent and CR LF to each line.
 */
#include "tests/support/catalogue_golden.h"

#include <sstream>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace velmar_test {

namespace {

const char kIndent[] = "      ";

std::map<std::string, GoldenRow> ParseCatalogue(const std::string& text) {
    std::map<std::string, GoldenRow> rows;
    std::istringstream in(text);
    GoldenRow* row = nullptr;
    for (std::string line; std::getline(in, line);) {
        // An indented line belongs to the last heading seen. Indented lines before any heading are
        // dropped because row is still null.
        if (line.compare(0, 6, kIndent) == 0) {
            if (row) row->lines.push_back(line.substr(6));
            continue;
        }
        size_t colon = line.find(':');
        // operator[] returns the existing row for a repeated heading, so a heading that appears
        // twice collects both sets of sections and lines.
        row = &rows[line.substr(0, colon)];
        std::istringstream names(line.substr(colon + 1));
        for (std::string name; names >> name;) row->sections.push_back(name);
    }
    return rows;
}

void Replace(std::string& line, const std::string& placeholder, const std::string& value) {
    // Searches from the start after each replacement until no occurrence of the placeholder is
    // left.
    for (size_t at; (at = line.find(placeholder)) != std::string::npos;)
        line.replace(at, placeholder.size(), value);
}

}  // namespace

const std::string& GoldenCatalogueText() {
    static const std::string text = ReadBytes(VELMAR_CATALOGUE_GOLDEN);
    return text;
}

const std::map<std::string, GoldenRow>& GoldenCatalogue() {
    static const std::map<std::string, GoldenRow> rows = ParseCatalogue(GoldenCatalogueText());
    return rows;
}

std::string CatalogueFragment(const std::string& heading, const std::string& text,
                     const std::string& number, const std::string& target) {
    auto row = GoldenCatalogue().find(heading);
    // An unknown heading throws instead of giving an empty fragment.
    if (row == GoldenCatalogue().end()) throw std::out_of_range("no " + heading + " in the catalogue");
    std::string bytes;
    // Each line is taken by value, so the substitutions never touch the cached catalogue.
    for (std::string line : row->second.lines) {
        Replace(line, "{text}", text);
        Replace(line, "{number}", number);
        Replace(line, "{target}", target);
        bytes += kIndent + line + "\r\n";
    }
    return bytes;
}

}  // namespace velmar_test
