// The index from a name to the last row of a table that holds it: open addressing over the
// row numbers, so a lookup hashes the name once and compares it with a row or two; the names
// themselves stay in the table's rows (`rows[row].Name`). The row found last is tried first:
// the parser often looks a name up again right away (to pick the size of a load or store).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace velmar {

class NameIndex {
public:
    void Clear() {
        slots_.clear();
        used_ = 0;
        recent_ = -1;
    }

    // Indexes `row`, the newest row of `rows`; a row with the same name is found no longer.
    template <typename Rows>
    void Add(const Rows& rows, int32_t row) {
        if (2 * (used_ + 1) > slots_.size()) Grow(rows);
        int32_t& slot = slots_[SlotOf(rows, rows[row].Name)];
        if (slot < 0) ++used_;
        slot = row;
        recent_ = -1;
    }

    // The row, or -1 when no row holds the name.
    template <typename Rows>
    int32_t Find(const Rows& rows, std::string_view name) const {
        if (recent_ >= 0 && rows[recent_].Name == name) return recent_;
        int32_t row = slots_.empty() ? -1 : slots_[SlotOf(rows, name)];
        if (row >= 0) recent_ = row;
        return row;
    }

private:
    // Mixes the name eight bytes at a time; the high bits of the product are the best mixed.
    static uint64_t Hash(std::string_view name) {
        constexpr uint64_t kOdd = 0x9e3779b97f4a7c15u;
        uint64_t hash = name.size();
        for (size_t at = 0; at < name.size(); at += 8) {
            uint64_t chunk = 0;
            std::memcpy(&chunk, name.data() + at, std::min<size_t>(8, name.size() - at));
            hash = (hash ^ chunk) * kOdd;
            hash ^= hash >> 32;
        }
        return hash * kOdd >> 32;
    }

    // The slot that holds the name's row, else the free slot where it would go.
    template <typename Rows>
    size_t SlotOf(const Rows& rows, std::string_view name) const {
        size_t mask = slots_.size() - 1;
        size_t slot = Hash(name) & mask;
        while (slots_[slot] >= 0 && rows[slots_[slot]].Name != name) slot = (slot + 1) & mask;
        return slot;
    }

    template <typename Rows>
    void Grow(const Rows& rows) {
        std::vector<int32_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : 2 * old.size(), -1);
        for (int32_t row : old)
            if (row >= 0) slots_[SlotOf(rows, rows[row].Name)] = row;
    }

    std::vector<int32_t> slots_;  // -1 where free; a power of two long, at most half full
    size_t used_ = 0;
    mutable int32_t recent_ = -1;  // the row found last
};

}  // namespace velmar
