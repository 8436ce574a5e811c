// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace tovel {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kLargeBlock = 2 * kHugePage;
constexpr size_t kLargestChunk = size_t{4} << 20;
static_assert(kLargestChunk >= kLargeBlock, "a large file's texts are held in chunks that come in huge pages");

size_t roundUp4(size_t n) { return (n + 3) & ~size_t{3}; }

}  // namespace

void* allocateLarge(size_t bytes) {
    if (bytes < kLargeBlock) return ::operator new(bytes);
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p) throw std::bad_alloc();
    // Only advice: where huge pages are off, the block is paged as usual.
    ::madvise(p, rounded, MADV_HUGEPAGE);
    return p;
}

void releaseLarge(void* p, size_t bytes) {
    if (bytes < kLargeBlock)
        ::operator delete(p);
    else
        std::free(p);
}

RecordArena::~RecordArena() {
    for (const Chunk& c : chunks_) releaseLarge(c.data, c.size);
}

char* RecordArena::allocate(size_t bytes, size_t room) {
    const size_t need = roundUp4(bytes);
    const size_t wanted = need + roundUp4(room);
    if (static_cast<size_t>(end_ - cursor_) < wanted) {
        // Chunks grow with the file, so a small store takes little and a
        // large one few chunks, of several megabytes, which come in huge
        // pages where the system offers them: a large file's texts cost
        // fewer page faults. A block larger than a chunk has one of its own.
        const size_t size = std::max(nextChunk_, wanted);
        char* data = static_cast<char*>(allocateLarge(size));
        chunks_.push_back({data, size});
        held_ += size;
        cursor_ = data;
        end_ = data + size;
        nextChunk_ = std::min(nextChunk_ * 2, kLargestChunk);
    }
    char* p = cursor_;
    cursor_ += need;
    last_ = p;
    return p;
}

char* RecordArena::allocate8(size_t bytes) {
    // Chunks start aligned to 8 and blocks are cut in fours: four bytes
    // skipped at most, or a fresh chunk.
    if ((reinterpret_cast<uintptr_t>(cursor_) & 7) != 0 && end_ - cursor_ >= 4) cursor_ += 4;
    return allocate(bytes);
}

bool RecordArena::extend(char* p, size_t newBytes) {
    if (p != last_) return false;
    const size_t grown = roundUp4(newBytes);
    if (grown > static_cast<size_t>(end_ - p)) return false;
    cursor_ = p + grown;
    return true;
}

void RecordText::assign(std::string_view text) {
    release();
    bits_ = 0;
    if (text.empty()) return;
    if (text.size() <= kShortMax) return setShort(text);
    const uint32_t n = static_cast<uint32_t>(std::min(text.size(), kMaxLength));
    char* block = static_cast<char*>(::operator new(sizeof n + n));
    std::memcpy(block, &n, sizeof n);
    std::memcpy(block + sizeof n, text.data(), n);
    bits_ = reinterpret_cast<uintptr_t>(block) | kOwned;
}

void RecordText::store(RecordArena& arena, std::string_view text) {
    release();
    bits_ = 0;
    if (text.empty()) return;
    if (text.size() <= kShortMax) return setShort(text);
    const uint32_t n = static_cast<uint32_t>(std::min(text.size(), kMaxLength));
    char* block = arena.allocate(sizeof n + n);
    std::memcpy(block, &n, sizeof n);
    std::memcpy(block + sizeof n, text.data(), n);
    bits_ = reinterpret_cast<uintptr_t>(block);
}

void RecordText::append(RecordArena& arena, std::string_view more) {
    if (more.empty()) return;
    const std::string_view now = view();
    const size_t room = kMaxLength - now.size();
    if (more.size() > room) more = more.substr(0, room);
    if (more.empty()) return;
    const size_t total = now.size() + more.size();
    if (total <= kShortMax) {
        char joined[kShortMax];
        std::memcpy(joined, now.data(), now.size());
        std::memcpy(joined + now.size(), more.data(), more.size());
        return store(arena, std::string_view(joined, total));
    }
    const uint32_t n = static_cast<uint32_t>(total);
    char* block = (bits_ & (kShort | kOwned)) == 0 && bits_ != 0 ? reinterpret_cast<char*>(bits_) : nullptr;
    if (block && arena.extend(block, sizeof n + total)) {
        std::memcpy(block + sizeof n + now.size(), more.data(), more.size());
        std::memcpy(block, &n, sizeof n);
        return;
    }
    // Moved to the end of the arena, with as much again free after it, so
    // that the lines still to come extend it in place.
    char* fresh = arena.allocate(sizeof n + total, total);
    std::memcpy(fresh + sizeof n, now.data(), now.size());
    std::memcpy(fresh + sizeof n + now.size(), more.data(), more.size());
    std::memcpy(fresh, &n, sizeof n);
    release();
    bits_ = reinterpret_cast<uintptr_t>(fresh);
}

void RecordText::shorten(size_t n) {
    const std::string_view now = view();
    if (n >= now.size()) return;
    if (n <= kShortMax) {
        char kept[kShortMax];
        std::memcpy(kept, now.data(), n);
        release();
        bits_ = 0;
        if (n > 0) setShort(std::string_view(kept, n));
        return;
    }
    // The bytes stay where they are; only the length is cut.
    const uint32_t length = static_cast<uint32_t>(n);
    std::memcpy(reinterpret_cast<char*>(bits_ & ~kOwned), &length, sizeof length);
}

namespace detail {

namespace {
uint32_t slotCapacity(uint32_t count) { return std::bit_ceil(std::max<uint32_t>(count, 4)); }
}  // namespace

void* growOwnedSlots(void* block, size_t elementSize, uint32_t count, uint32_t wanted) {
    if (block && slotCapacity(count) >= wanted) {
        std::memcpy(block, &wanted, sizeof wanted);
        return block;
    }
    char* grown = static_cast<char*>(::operator new (sizeof(uint32_t) + size_t{slotCapacity(wanted)} * elementSize));
    if (block) std::memcpy(grown + sizeof(uint32_t), static_cast<char*>(block) + sizeof(uint32_t), count * elementSize);
    std::memcpy(grown, &wanted, sizeof wanted);
    freeOwnedSlots(block);
    return grown;
}

void freeOwnedSlots(void* block) { ::operator delete(block); }

}  // namespace detail

}  // namespace tovel
