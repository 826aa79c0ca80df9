// The index from a name to the last row of a table that holds it: open addressing over the
// row numbers, so a lookup hashes the name once and compares it with a row or two; the names
// themselves stay in the table's rows (`rows[row].Name`).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmar {

class NameIndex {
public:
    void Clear() {
        slots_.clear();
        used_ = 0;
    }

    // Indexes `row`, the newest row of `rows`; a row with the same name is found no longer.
    template <typename Rows>
    void Add(const Rows& rows, int32_t row) {
        if (2 * (used_ + 1) > slots_.size()) Grow(rows);
        int32_t& slot = slots_[SlotOf(rows, rows[row].Name)];
        if (slot < 0) ++used_;
        slot = row;
    }

    // The row, or -1 when no row holds the name.
    template <typename Rows>
    int32_t Find(const Rows& rows, std::string_view name) const {
        return slots_.empty() ? -1 : slots_[SlotOf(rows, name)];
    }

private:
    static uint64_t Hash(std::string_view name) {
        uint64_t hash = 14695981039346656037u;  // FNV-1a
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return hash;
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
};

}  // namespace velmar
