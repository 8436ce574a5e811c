// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovel {

static_assert(std::endian::native == std::endian::little, "a short text is held in the handle's upper bytes");

// Memory for the records and texts of a large file. A million people take
// some hundreds of megabytes, and touching them page by page costs more than
// reading the file: blocks of several megabytes are asked for in huge pages
// where the system offers them, smaller ones come from the usual heap.
void* allocateLarge(size_t bytes);
void releaseLarge(void* p, size_t bytes);

// Memory that the texts and slot lists of one load share: blocks cut from
// chunks that never move, so a record holds a plain pointer into them and a
// million records cost no million allocations. Nothing is given back before
// the whole arena goes.
class RecordArena {
public:
    RecordArena() = default;
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    ~RecordArena();

    // A block of bytes, aligned to 4, with at least `room` bytes free after
    // it in its chunk so that it can be extended that far in place.
    char* allocate(size_t bytes, size_t room = 0);
    // Grows (or shrinks) the block at p to newBytes where it is the last
    // block cut and its chunk has the room; false otherwise.
    bool extend(char* p, size_t newBytes);
    // A block aligned to 8, for a block holding handles.
    char* allocate8(size_t bytes);
    // Bytes taken from the system.
    size_t bytesHeld() const { return held_; }

private:
    struct Chunk {
        char* data;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    char* last_ = nullptr;  // the last block cut, the one that may grow
    size_t nextChunk_ = size_t{64} << 10;
    size_t held_ = 0;
};

// A record's text: eight bytes however long it is. Up to seven bytes are held
// in the handle itself; a longer text is a length and its bytes, either in the
// store's arena (the load's texts, which the store owns) or in a block of its
// own (a text set by hand, which the handle owns and copies). Empty costs
// nothing more than the handle.
class RecordText {
public:
    static constexpr size_t kMaxLength = UINT32_MAX;

    RecordText() = default;
    explicit RecordText(std::string_view text) { assign(text); }
    RecordText(const RecordText& o) { copyFrom(o); }
    RecordText(RecordText&& o) noexcept : bits_(o.bits_) { o.bits_ = 0; }
    RecordText& operator=(const RecordText& o) {
        if (this != &o) {
            release();
            copyFrom(o);
        }
        return *this;
    }
    RecordText& operator=(RecordText&& o) noexcept {
        if (this != &o) {
            release();
            bits_ = o.bits_;
            o.bits_ = 0;
        }
        return *this;
    }
    RecordText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ~RecordText() { release(); }

    // A text the handle owns.
    void assign(std::string_view text);
    // A text kept in the arena, which must outlive every handle to it.
    void store(RecordArena& arena, std::string_view text);
    // Adds to the end, in the arena; in place where the text is the arena's
    // last block, so a note of many lines is copied only now and then.
    void append(RecordArena& arena, std::string_view more);
    // Cuts the text to its first n bytes (n no more than its length).
    void shorten(size_t n);
    void clear() {
        release();
        bits_ = 0;
    }

    std::string_view view() const {
        if (bits_ & kShort)
            return {reinterpret_cast<const char*>(&bits_) + 1, static_cast<size_t>((bits_ & 0xff) >> 1)};
        // Never a null pointer, as a std::string's data never is.
        if (bits_ == 0) return {"", 0};
        const char* block = reinterpret_cast<const char*>(bits_ & ~kOwned);
        uint32_t n;
        std::memcpy(&n, block, sizeof n);
        return {block + sizeof n, n};
    }
    operator std::string_view() const { return view(); }
    // No conversion to std::string: a reader taking a std::string would copy
    // the text unseen, so a copy is asked for by name.
    std::string str() const { return std::string(view()); }

    bool empty() const { return bits_ == 0 || bits_ == kShort; }
    size_t size() const { return view().size(); }
    size_t length() const { return size(); }
    const char* data() const { return view().data(); }
    char operator[](size_t i) const { return view()[i]; }
    char front() const { return view().front(); }
    char back() const { return view().back(); }
    auto begin() const { return view().begin(); }
    auto end() const { return view().end(); }
    size_t find(std::string_view s, size_t from = 0) const { return view().find(s, from); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    size_t rfind(char c, size_t from = std::string_view::npos) const { return view().rfind(c, from); }
    size_t find_first_of(std::string_view s, size_t from = 0) const { return view().find_first_of(s, from); }
    size_t find_first_not_of(std::string_view s, size_t from = 0) const { return view().find_first_not_of(s, from); }
    size_t find_last_not_of(std::string_view s, size_t from = std::string_view::npos) const {
        return view().find_last_not_of(s, from);
    }
    std::string_view substr(size_t from, size_t n = std::string_view::npos) const { return view().substr(from, n); }
    bool starts_with(std::string_view s) const { return view().starts_with(s); }
    bool ends_with(std::string_view s) const { return view().ends_with(s); }

    friend bool operator==(const RecordText& a, const RecordText& b) { return a.view() == b.view(); }
    friend bool operator==(const RecordText& a, std::string_view b) { return a.view() == b; }
    friend auto operator<=>(const RecordText& a, const RecordText& b) { return a.view() <=> b.view(); }
    friend auto operator<=>(const RecordText& a, std::string_view b) { return a.view() <=> b; }

private:
    static constexpr uintptr_t kShort = 1;  // the text is in the handle
    static constexpr uintptr_t kOwned = 2;  // the block is the handle's own
    static constexpr size_t kShortMax = 7;

    void setShort(std::string_view text) {
        uintptr_t bits = (text.size() << 1) | kShort;
        std::memcpy(reinterpret_cast<char*>(&bits) + 1, text.data(), text.size());
        bits_ = bits;
    }
    void release() {
        if ((bits_ & (kShort | kOwned)) == kOwned) ::operator delete(reinterpret_cast<void*>(bits_ & ~kOwned));
    }
    void copyFrom(const RecordText& o) {
        bits_ = o.bits_;
        if ((bits_ & (kShort | kOwned)) == kOwned) {
            bits_ = 0;
            assign(o.view());
        }
    }

    uintptr_t bits_ = 0;
};

inline std::string operator+(const std::string& a, const RecordText& b) { return a + std::string(b.view()); }
inline std::string operator+(const RecordText& a, const std::string& b) { return std::string(a.view()) + b; }
inline std::string operator+(const char* a, const RecordText& b) { return a + std::string(b.view()); }
inline std::string operator+(const RecordText& a, const char* b) { return std::string(a.view()) + b; }
inline std::string& operator+=(std::string& a, const RecordText& b) { return a.append(b.view()); }

namespace detail {
// The blocks slot lists are held in: a count, then the slots 1 to count.
void* growOwnedSlots(void* block, size_t elementSize, uint32_t count, uint32_t wanted);
void freeOwnedSlots(void* block);
}  // namespace detail

// The numbered slots of a record (its spouse families, its children), slot 0
// unused so that slot k holds the k-th; eight bytes, and nothing else while
// none is written. The load's slots lie in the store's arena, where a
// record's lines, which come together in the file, fill one block; slots
// written by hand, or written later into a loaded record, go to a block of
// the record's own. Reading a slot never written gives Fill; at least N
// slots count as held, as many as a record always had room for.
template <typename T, int N, T Fill>
class Slots {
public:
    static constexpr int kInline = N;

    Slots() = default;
    Slots(const Slots& o) { copyFrom(o); }
    Slots(Slots&& o) noexcept : bits_(o.bits_) { o.bits_ = 0; }
    Slots& operator=(const Slots& o) {
        if (this != &o) {
            release();
            copyFrom(o);
        }
        return *this;
    }
    Slots& operator=(Slots&& o) noexcept {
        if (this != &o) {
            release();
            bits_ = o.bits_;
            o.bits_ = 0;
        }
        return *this;
    }
    ~Slots() { release(); }

    T operator[](size_t k) const { return k >= 1 && k <= written() ? cells()[k - 1] : Fill; }
    // Slot k for writing, in a block of the record's own; slot 0 is a spare
    // that nothing reads.
    T& operator[](size_t k) {
        if (k < 1 || k > kMaxSlots) {
            static thread_local T spare;
            spare = Fill;
            return spare;
        }
        if (!owned() || k > written()) ownAtLeast(static_cast<uint32_t>(k));
        return cells()[k - 1];
    }
    // The load's write: slot k in the arena.
    void put(RecordArena& arena, size_t k, T value) {
        if (k < 1 || k > kMaxSlots) return;
        if (owned()) {
            (*this)[k] = value;
            return;
        }
        const uint32_t n = written();
        if (k > n) {
            char* old = block();
            const size_t oldBytes = bytesFor(n), newBytes = bytesFor(static_cast<uint32_t>(k));
            if (!old || !arena.extend(old, newBytes)) {
                char* fresh = arena.allocate(newBytes, newBytes);
                if (old) std::memcpy(fresh, old, oldBytes);
                bits_ = reinterpret_cast<uintptr_t>(fresh);
            }
            const uint32_t count = static_cast<uint32_t>(k);
            std::memcpy(block(), &count, sizeof count);
            for (uint32_t i = n; i < count; ++i) cells()[i] = Fill;
        }
        cells()[k - 1] = value;
    }
    // The load's slots 1 to n, all Fill, in one block of the arena.
    void reserveIn(RecordArena& arena, uint32_t n) {
        if (n <= written() || owned()) return;
        put(arena, n, Fill);
    }
    // How many slots are held: N, or as many as were written beyond N.
    int32_t held() const { return static_cast<int32_t>(std::max<uint32_t>(N, written())); }

private:
    static constexpr uintptr_t kOwned = 2;
    static constexpr size_t kMaxSlots = INT32_MAX / sizeof(T);

    static size_t bytesFor(uint32_t count) { return sizeof(uint32_t) + size_t{count} * sizeof(T); }
    bool owned() const { return bits_ & kOwned; }
    char* block() const { return reinterpret_cast<char*>(bits_ & ~kOwned); }
    uint32_t written() const {
        if (!bits_) return 0;
        uint32_t n;
        std::memcpy(&n, block(), sizeof n);
        return n;
    }
    T* cells() const { return reinterpret_cast<T*>(block() + sizeof(uint32_t)); }
    void ownAtLeast(uint32_t k) {
        const uint32_t n = written();
        void* grown = detail::growOwnedSlots(owned() ? block() : nullptr, sizeof(T), n, std::max(k, n));
        if (!owned() && bits_)
            std::memcpy(static_cast<char*>(grown) + sizeof(uint32_t), cells(), size_t{n} * sizeof(T));
        T* s = reinterpret_cast<T*>(static_cast<char*>(grown) + sizeof(uint32_t));
        for (uint32_t i = n; i < k; ++i) s[i] = Fill;
        bits_ = reinterpret_cast<uintptr_t>(grown) | kOwned;
    }
    void release() {
        if (owned()) detail::freeOwnedSlots(block());
    }
    void copyFrom(const Slots& o) {
        bits_ = o.bits_;
        if (o.owned()) {
            bits_ = 0;
            const uint32_t n = o.written();
            if (n == 0) return;
            ownAtLeast(n);
            std::memcpy(cells(), o.cells(), size_t{n} * sizeof(T));
        }
    }

    uintptr_t bits_ = 0;
};

}  // namespace tovel
