#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tovel {

// A table numbered as the file's records and every list of them are: entries
// 1 to Capacity, with entry 0 the empty entry that nothing fills. Every index
// is checked: reading outside 0 to Capacity gives an empty entry (a T made by
// default), and a write there goes to a spare entry that nothing reads, so a
// bad number loses the write, never memory. The entries live on the heap and
// never move, so a reference to one stays good while the table lives.
template <class T, int32_t Capacity>
class OneBasedTable {
public:
    static_assert(Capacity >= 1);
    static constexpr int32_t kCapacity = Capacity;

    static constexpr bool holds(int32_t i) { return i >= 0 && i <= Capacity; }

    const T& operator[](int32_t i) const { return holds(i) ? items_[static_cast<size_t>(i)] : empty(); }
    T& operator[](int32_t i) {
        if (holds(i)) return items_[static_cast<size_t>(i)];
        spare_ = T{};
        return spare_;
    }

    // Entries from 0 on as listed, every other entry empty.
    OneBasedTable& operator=(std::initializer_list<T> items) {
        clear();
        size_t i = 0;
        for (const T& item : items)
            if (i < items_.size()) items_[i++] = item;
        return *this;
    }

    // Every entry back to the empty one.
    void clear() {
        for (T& item : items_) item = T{};
    }

    // All Capacity + 1 entries, entry 0 first.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    static const T& empty() {
        static const T none{};
        return none;
    }

    std::vector<T> items_ = std::vector<T>(static_cast<size_t>(Capacity) + 1);
    T spare_{};
};

}  // namespace tovel
