// The emitter's catalogue as tests expect it, read from the one golden file
// tests/golden/catalogue.golden: for each row that writes lines, a heading "row N:" followed by
// the names of the library sections it marks, then its lines as templates ({text}, {number},
// {target}), each after six blanks as the emitter writes it. The byte and word forms of the
// variable load and store are headed "load 1:", "load 2:", "store 1:" and "store 2:".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmar_test {

struct GoldenRow {
    std::vector<std::string> sections;
    std::vector<std::string> lines;
};

// The rows by heading, without its colon: "row 9", "load 1".
const std::map<std::string, GoldenRow>& GoldenCatalogue();
const std::string& GoldenCatalogueText();

// The lines of a row as the emitter writes them: placeholders filled, six blanks in front of
// each line and CR LF behind it.
std::string CatalogueFragment(const std::string& heading, const std::string& text = "",
                     const std::string& number = "", const std::string& target = "");

}  // namespace velmar_test
