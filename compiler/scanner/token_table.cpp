/*
 * Maps token text to its code. The constructor checks the rows, sorts each row's code into a group
 * keyed by length and first byte, and stores all groups back to back in codes_, with groups_
 * giving each group's start and count. Find computes the text's group and compares the text only
 * with that group's rows. One index over TokenTable from tkProgram on is built before main runs,
 * and LookupToken forwards to it.
 */
#include "compiler/scanner/token_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmar {

namespace {

constexpr size_t kCharacters = 256;

void Refuse(const std::string& why) { throw std::invalid_argument("token table: " + why); }

}  // namespace

TokenIndex::TokenIndex(const std::vector<std::string_view>& rows, int firstCode) : rows_(rows) {
    // Codes are stored as uint8_t, so at most 256 rows can each keep a distinct code.
    if (rows.size() > 256) Refuse("more than 256 rows");
    size_t longest = 0;
    for (size_t code = firstCode; code < rows.size(); ++code) {
        if (rows[code].empty()) Refuse("row " + std::to_string(code) + " is empty");
        // Each row is counted against every row from firstCode on, so any duplicate is refused,
        // whichever copy comes first.
        if (std::count(rows.begin() + firstCode, rows.end(), rows[code]) > 1)
            Refuse("\"" + std::string(rows[code]) + "\" is there twice");
        longest = std::max(longest, rows[code].size());
    }
    // Each length from 0 to the longest gets 256 groups, one per first byte. For TokenTable the
    // longest row is "PROCEDURE" (9), which gives 10 * 256 = 2560 groups, and "DO" falls in group
    // 2 * 256 + 'D' = 580.
    groups_.resize((longest + 1) * kCharacters);
    std::vector<std::vector<uint8_t>> members(groups_.size());
    for (size_t code = firstCode; code < rows.size(); ++code)
        members[rows[code].size() * kCharacters + static_cast<unsigned char>(rows[code][0])]
            .push_back(static_cast<uint8_t>(code));
    for (size_t group = 0; group < members.size(); ++group) {
        // Groups are laid out in order, so each group's Begin is the size of codes_ before its
        // members are appended; an empty group gets Count 0.
        groups_[group] = {static_cast<uint16_t>(codes_.size()),
                          static_cast<uint16_t>(members[group].size())};
        codes_.insert(codes_.end(), members[group].begin(), members[group].end());
    }
}

const TokenIndex::Group* TokenIndex::GroupOf(std::string_view text) const {
    size_t group = text.size() * kCharacters + static_cast<unsigned char>(text[0]);
    // A text longer than every row indexes past the table and cannot match, so it gets no group.
    return group < groups_.size() ? &groups_[group] : nullptr;
}

uint8_t TokenIndex::Find(std::string_view text) const {
    // Tested before GroupOf, which reads text[0].
    if (text.empty()) return tkNone;
    const Group* group = GroupOf(text);
    if (!group) return tkNone;
    for (uint16_t at = group->Begin; at < group->Begin + group->Count; ++at)
        if (rows_[codes_[at]] == text) return codes_[at];
    return tkNone;
}

namespace {

// Built as the program starts: a table the index cannot hold stops it there.
const TokenIndex kTokenIndex(std::vector<std::string_view>(std::begin(TokenTable),
                                                           std::end(TokenTable)),
                             tkProgram);

}  // namespace

uint8_t LookupToken(std::string_view text) { return kTokenIndex.Find(text); }

}  // namespace velmar
