// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/TextSort.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "records/InParts.h"

namespace tovel {

namespace {

// A row of a text sort: the first eight bytes of its key as one number, so
// that most comparisons are of two numbers, and the whole key for the rows
// whose first bytes are the same. The key's bytes lie in its run's buffer.
struct TextSortRow {
    uint64_t prefix;
    const char* key;
    uint32_t length;
    int32_t position;
};

// The first eight bytes big-endian, a shorter key padded with zeros: a
// smaller number is always a smaller key, so the number decides wherever
// it differs.
uint64_t keyPrefix(std::string_view key) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i) prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

bool sameKey(const TextSortRow& a, const TextSortRow& b) {
    return a.prefix == b.prefix && std::string_view(a.key, a.length) == std::string_view(b.key, b.length);
}

// By key, equal keys in the list's order: a total order, so that an
// unstable sort of the parts gives what a stable sort gives, and no two rows
// are equal (which the cutting of a merge below relies on).
bool textRowBefore(const TextSortRow& a, const TextSortRow& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int c = std::string_view(a.key, a.length).compare(std::string_view(b.key, b.length));
    return c != 0 ? c < 0 : a.position < b.position;
}

// Runs each task on a thread of its own, the first on the caller's; where
// threads cannot be had, on the caller's.
template <typename Task>
void eachOnAThread(size_t tasks, const Task& task) {
    std::vector<std::thread> threads;
    size_t t = 1;
    try {
        for (; t < tasks; ++t) threads.emplace_back(task, t);
    } catch (const std::exception&) {
        for (size_t u = t; u < tasks; ++u) task(u);
    }
    if (tasks > 0) task(0);
    for (std::thread& thread : threads) thread.join();
}

// How many of the first `taken` rows of the merge of a and b come from a.
size_t takenFromFirst(const TextSortRow* a, size_t aSize, const TextSortRow* b, size_t bSize, size_t taken) {
    size_t lo = taken > bSize ? taken - bSize : 0, hi = std::min(taken, aSize);
    while (lo < hi) {
        const size_t i = lo + (hi - lo) / 2;
        if (textRowBefore(a[i], b[taken - i - 1]))
            lo = i + 1;
        else
            hi = i;
    }
    return lo;
}

// A run of positions whose keys one thread makes at a time: small enough that
// the threads finish together, large enough that taking one costs nothing.
constexpr int32_t kKeyRun = 8192;

}  // namespace

void sortTextKeys(const Tuning& tuning, int32_t count, const TextKeyOf& keyOf, std::vector<int32_t>& ascending,
                  std::vector<char>& tied) {
    const auto n = static_cast<size_t>(std::max(count, 0));
    std::unique_ptr<TextSortRow[]> rows(new TextSortRow[n]);
    const size_t runs = (n + kKeyRun - 1) / kKeyRun;
    std::vector<std::string> buffers(runs);
    std::atomic<size_t> nextRun{0};
    inParts(tuning, count, [&](int32_t, int32_t, int32_t) {
        std::vector<size_t> ends(kKeyRun);
        for (size_t run = nextRun++; run < runs; run = nextRun++) {
            const size_t from = run * kKeyRun, to = std::min(n, from + kKeyRun);
            std::string& buffer = buffers[run];
            for (size_t p = from; p < to; ++p) {
                keyOf(static_cast<int32_t>(p), buffer);
                ends[p - from] = buffer.size();
            }
            // The buffer is whole now, and its bytes stay where they are.
            size_t begin = 0;
            for (size_t p = from; p < to; ++p) {
                const std::string_view key(buffer.data() + begin, ends[p - from] - begin);
                rows[p] = {keyPrefix(key), key.data(), static_cast<uint32_t>(key.size()), static_cast<int32_t>(p)};
                begin = ends[p - from];
            }
        }
    });
    std::array<std::pair<size_t, size_t>, kMaxParts> ranges{};
    const int32_t parts = inParts(tuning, count, [&](int32_t first, int32_t last, int32_t part) {
        const auto from = static_cast<size_t>(first - 1), to = static_cast<size_t>(last);
        std::sort(rows.get() + from, rows.get() + to, textRowBefore);
        ranges[static_cast<size_t>(part)] = {from, to};
    });
    std::unique_ptr<TextSortRow[]> merged(parts > 1 ? new TextSortRow[n] : nullptr);
    for (int32_t width = 1; width < parts; width *= 2) {
        // Each pair's merge cut into pieces of about n / parts rows of its
        // output, each piece a thread's.
        struct Piece {
            size_t first, middle, last;  // the pair: [first, middle) and [middle, last)
            size_t from, to;             // the piece of its output
        };
        std::vector<Piece> pieces;
        for (int32_t a = 0; a < parts; a += 2 * width) {
            const int32_t mid = std::min(a + width, parts);
            const int32_t end = std::min(a + 2 * width, parts);
            const size_t first = ranges[static_cast<size_t>(a)].first;
            const size_t middle = mid < parts ? ranges[static_cast<size_t>(mid)].first : n;
            const size_t last = ranges[static_cast<size_t>(end - 1)].second;
            const size_t cuts =
                std::max<size_t>(1, static_cast<size_t>(parts) * (last - first) / std::max<size_t>(n, 1));
            for (size_t k = 0; k < cuts; ++k)
                pieces.push_back(
                    {first, middle, last, first + (last - first) * k / cuts, first + (last - first) * (k + 1) / cuts});
        }
        eachOnAThread(pieces.size(), [&](size_t t) {
            const Piece& p = pieces[t];
            const TextSortRow* a = rows.get() + p.first;
            const TextSortRow* b = rows.get() + p.middle;
            const size_t aSize = p.middle - p.first, bSize = p.last - p.middle;
            const size_t i0 = takenFromFirst(a, aSize, b, bSize, p.from - p.first);
            const size_t i1 = takenFromFirst(a, aSize, b, bSize, p.to - p.first);
            const size_t j0 = p.from - p.first - i0, j1 = p.to - p.first - i1;
            std::merge(a + i0, a + i1, b + j0, b + j1, merged.get() + p.from, textRowBefore);
        });
        rows.swap(merged);
    }
    ascending.resize(n);
    tied.resize(n);
    inParts(tuning, count, [&](int32_t first, int32_t last, int32_t) {
        for (auto q = static_cast<size_t>(first - 1); q < static_cast<size_t>(last); ++q) {
            ascending[q] = rows[q].position;
            tied[q] = q > 0 && sameKey(rows[q - 1], rows[q]) ? 1 : 0;
        }
    });
}

std::vector<int32_t> descendingOrder(const std::vector<int32_t>& ascending, const std::vector<char>& tied) {
    std::vector<int32_t> order;
    order.reserve(ascending.size());
    size_t end = ascending.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && tied[start]) --start;
        order.insert(order.end(), ascending.begin() + static_cast<std::ptrdiff_t>(start),
                     ascending.begin() + static_cast<std::ptrdiff_t>(end));
        end = start;
    }
    return order;
}

}  // namespace tovel
