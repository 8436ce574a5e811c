// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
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

namespace tovel {

// The growable form of the same numbering, for tables whose size only the
// file decides (a family's children, the names a report counts, an
// ancestor's list): entries 1 to count(), entry 0 and every number outside
// them read as the empty entry, which is T{} unless the list is given
// another (a pointer slot's "no pointer"). A write at() beyond count() grows
// the list to it, filling with the empty entry; a write at 0 or below goes
// to a spare entry that nothing reads. References move when the list grows.
template <class T>
class OneBasedList {
public:
    OneBasedList() = default;
    explicit OneBasedList(T empty) : empty_(std::move(empty)), spare_(empty_) {}

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool holds(int32_t i) const { return i >= 1 && i <= count(); }

    const T& operator[](int32_t i) const { return holds(i) ? items_[static_cast<size_t>(i) - 1] : empty_; }
    // Entry i for writing, the list grown to i when it is shorter.
    T& at(int32_t i) {
        if (i < 1) {
            spare_ = empty_;
            return spare_;
        }
        if (i > count()) items_.resize(static_cast<size_t>(i), empty_);
        return items_[static_cast<size_t>(i) - 1];
    }
    // Appends an entry and returns its number.
    int32_t append(T item) {
        items_.push_back(std::move(item));
        return count();
    }
    // Keeps entries 1 to n, or grows to n with the empty entry.
    void resize(int32_t n) { items_.resize(static_cast<size_t>(std::max(n, 0)), empty_); }
    void reserve(int32_t n) { items_.reserve(static_cast<size_t>(std::max(n, 0))); }
    void clear() { items_.clear(); }
    const T& emptyEntry() const { return empty_; }

    // Entries 1 to count(), in order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<T> items_;
    T empty_{};
    T spare_{};
};

}  // namespace tovel
