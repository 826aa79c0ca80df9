#include "tools/zxrun/source_lines.h"

#include <algorithm>
#include <regex>

namespace zxrun {

namespace {

// Return addresses looked for from the top of the stack down: a library routine keeps a
// few words of its own above the one it was called with.
constexpr int kStackWordsSearched = 32;

}  // namespace

SourceLines::SourceLines(const tape::Symbols& symbols) {
    static const std::regex kLabel("Line([0-9]{1,18})_([0-9]{1,9})");
    std::smatch match;
    for (const auto& [name, address] : symbols)
        if (std::regex_match(name, match, kLabel))
            starts_.push_back({address, std::stoll(match[1].str()), static_cast<uint32_t>(std::stoul(match[2].str()))});
    std::optional<uint16_t> end = tape::FindSymbol(symbols, "LinesEnd");
    if (!end) starts_.clear();
    if (starts_.empty()) return;
    end_ = *end;
    // Of labels at one address, the last written comes last: the code that follows is its line's.
    std::sort(starts_.begin(), starts_.end(), [](const Start& a, const Start& b) {
        return a.address != b.address ? a.address < b.address : a.order < b.order;
    });
}

std::optional<int64_t> SourceLines::LineAt(uint16_t address) const {
    if (starts_.empty() || address < starts_.front().address || address >= end_) return std::nullopt;
    auto after = std::upper_bound(starts_.begin(), starts_.end(), address,
                                  [](uint16_t a, const Start& start) { return a < start.address; });
    return std::prev(after)->line;
}

std::optional<SourceLines::Place> SourceLines::PlaceOf(uint16_t pc, uint16_t sp, const Memory& memory) const {
    if (std::optional<int64_t> line = LineAt(pc)) return Place{*line, false};
    for (int word = 0; word < kStackWordsSearched; ++word) {
        // A return address follows its call: the call's last byte is the line's.
        uint16_t returnAddress = ReadWord(memory, static_cast<uint16_t>(sp + 2 * word));
        if (std::optional<int64_t> line = LineAt(static_cast<uint16_t>(returnAddress - 1)))
            return Place{*line, true};
    }
    return std::nullopt;
}

}  // namespace zxrun
