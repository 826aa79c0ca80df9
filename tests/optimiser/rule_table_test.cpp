// The table of rules in compiler/optimiser/README.md is PeepholeRules() as a reader sees it:
// the same rules in the same order, each with its dead registers and its savings, and the
// lines it matches wherever the row writes them out.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "compiler/optimiser/peephole_rules.h"

namespace velmar {
namespace {

struct TableRow {
    std::string rule, matches, dead, tStates, bytes;
};

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line.substr(1));
    while (std::getline(in, cell, '|')) cells.push_back(cell.substr(1, cell.size() - 2));
    return cells;
}

std::vector<TableRow> ReadmeRules() {
    std::ifstream file(VELMAR_SOURCE_DIR "/compiler/optimiser/README.md");
    std::vector<TableRow> rows;
    bool inTable = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("| rule |", 0) == 0) inTable = true;
        else if (inTable && line.rfind("|---", 0) != 0) {
            if (line.empty() || line[0] != '|') break;
            std::vector<std::string> cells = Cells(line);
            if (cells.size() == 6) rows.push_back({cells[0], cells[1], cells[3], cells[4], cells[5]});
        }
    }
    return rows;
}

// "A, F, BC, DE", "H", "HL, sign, parity and half carry", "—"
RegisterSet DeadNamed(std::string text) {
    RegisterSet set = 0;
    for (size_t at; (at = text.find(" and ")) != std::string::npos;) text.replace(at, 5, ", ");
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        std::string lower;
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "F") set |= kFlags;
        else if (name == "sign" || name == "parity" || name == "half carry") set |= kFlagsOther;
        else if (name != "—" && OperandRegisters(lower) == 0) ADD_FAILURE() << "no register named " << name;
        else set |= OperandRegisters(lower);
    }
    return set;
}

std::string Joined(const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines) text += (text.empty() ? "" : " / ") + std::string(line);
    return text;
}

TEST(RuleTable, TheReadmeShowsEveryRuleAsTheTableHoldsIt) {
    const std::vector<TableRow> rows = ReadmeRules();
    const std::vector<PeepholeRule>& rules = PeepholeRules();
    ASSERT_EQ(rows.size(), rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        const PeepholeRule& rule = rules[i];
        const TableRow& row = rows[i];
        EXPECT_EQ(row.rule, rule.Name);
        EXPECT_EQ(DeadNamed(row.dead), rule.DeadAfter) << rule.Name;
        EXPECT_EQ(row.tStates, std::to_string(rule.SavedTStates)) << rule.Name;
        EXPECT_EQ(row.bytes, std::to_string(rule.SavedBytes)) << rule.Name;
        if (row.matches.rfind('`', 0) == 0) {  // else "the same with ...": the row above's lines
            EXPECT_EQ(row.matches.substr(1, row.matches.find('`', 1) - 1), Joined(rule.Match)) << rule.Name;
        }
    }
}

}  // namespace
}  // namespace velmar
