// The index from a name to the last row of a table that holds it: open addressing over the
// row numbers, so a lookup hashes the name once and compares it with a row or two; the names
// themselves stay in the table's rows (`rows[row].Name`). Each slot keeps 32 bits of its
// name's hash, so only a likely match reads the row. The row found last is tried first: the
// parser often looks a name up again right away (to pick the size of a load or store).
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
        recent_ = -1;
    }

    // Indexes `row`, the newest row of `rows`; a row with the same name is found no longer.
    template <typename Rows>
    void Add(const Rows& rows, int32_t row) {
        if (2 * (used_ + 1) > slots_.size()) Grow(rows);
        uint32_t hash = Hash(rows[row].Name);
        Slot& slot = slots_[SlotOf(rows, rows[row].Name, hash)];
        if (slot.Row < 0) ++used_;
        slot = {hash, row};
        recent_ = -1;
    }

    // The row, or -1 when no row holds the name.
    template <typename Rows>
    int32_t Find(const Rows& rows, std::string_view name) const {
        if (recent_ >= 0 && rows[recent_].Name == name) return recent_;
        if (slots_.empty()) return -1;
        int32_t row = slots_[SlotOf(rows, name, Hash(name))].Row;
        if (row >= 0) recent_ = row;
        return row;
    }

private:
    struct Slot {
        uint32_t Hash = 0;
        int32_t Row = -1;  // -1 where free
    };

    // A cheap sum of the bytes, mixed once at the end: the high bits of the product are the
    // best mixed.
    static uint32_t Hash(std::string_view name) {
        uint64_t sum = 0;
        for (char c : name) sum = sum * 33 + static_cast<unsigned char>(c);
        return static_cast<uint32_t>(sum * 0x9e3779b97f4a7c15u >> 32);
    }

    // The slot that holds the name's row, else the free slot where it would go.
    template <typename Rows>
    size_t SlotOf(const Rows& rows, std::string_view name, uint32_t hash) const {
        size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        for (; slots_[at].Row >= 0; at = (at + 1) & mask)
            if (slots_[at].Hash == hash && rows[slots_[at].Row].Name == name) break;
        return at;
    }

    template <typename Rows>
    void Grow(const Rows& rows) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.Row >= 0) slots_[SlotOf(rows, rows[slot.Row].Name, slot.Hash)] = slot;
    }

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t used_ = 0;
    mutable int32_t recent_ = -1;  // the row found last
};

}  // namespace velmar
