#include "dates/Dates.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "records/Casing.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

constexpr std::string_view kMonthTable = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
// Dated forms with a smaller year are taken for two-digit years and refused.
constexpr int32_t kSmallestDatedYear = 100;

// 1-based position of the word in the month table, 0 when absent. The word is
// cased by the shared helper, so a letter such as the long s finds its month.
int32_t monthPosition(std::string_view word, CharMode mode) {
    size_t found = kMonthTable.find(upperCase(word, mode));
    return found == std::string_view::npos ? 0 : static_cast<int32_t>(found) + 1;
}

// The position made into a month by rounding (position - 1) / 3 + 1: an absent
// word lands on January, a word found off the three-letter grid still gives
// the nearest month.
int32_t monthNumber(std::string_view word, CharMode mode) {
    int32_t position = monthPosition(word, mode);
    // (position - 1) / 3 never ends in a half, so the rounding rule does not matter.
    return static_cast<int32_t>(std::lround((position - 1) / 3.0 + 1));
}

// The whole text is a number: optional sign, digits with at most one decimal
// point, blanks allowed around it. No exponent.
bool readsAsNumber(std::string_view text) {
    std::string_view t = trimBlanks(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            digit = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// 1-based position of the first c at or after the 1-based position from; 0 when none.
size_t findFrom(std::string_view text, char c, size_t from) {
    if (from == 0) from = 1;
    if (from > text.size()) return 0;
    size_t p = text.find(c, from - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

bool parseDayFirst(std::string_view text, int32_t& day, int32_t& month, int32_t& year) {
    size_t p1 = findFrom(text, '-', 1);
    if (p1 == 0) p1 = findFrom(text, ' ', 1);
    if (p1 == 0) {
        day = 15;
    } else {
        std::optional<int32_t> d = wholeTextValue(text.substr(0, p1 - 1));
        if (!d) return false;
        day = *d;
    }
    size_t p2 = findFrom(text, '-', p1 + 1);
    if (p2 == 0) p2 = findFrom(text, ' ', p1 + 1);
    if (p2 == 0) {
        p2 = p1;
        p1 = 0;
        if (p2 == 0) return false;
    }
    month = monthNumber(text.substr(p1, p2 - p1 - 1), charModeOf(text));
    std::optional<int32_t> y = wholeTextValue(text.substr(p2));
    if (!y) return false;
    year = *y;
    return year >= kSmallestDatedYear;
}

bool parseMonthFirst(std::string_view text, int32_t& month, int32_t& year) {
    CharMode mode = charModeOf(text);
    size_t wordEnd = 0;
    for (int k = 0; k < 3; ++k) wordEnd += charLength(text, wordEnd, mode);
    std::string_view word = text.substr(0, wordEnd);
    if (monthPosition(word, mode) == 0) return false;
    month = monthNumber(word, mode);
    std::optional<int32_t> y = wholeTextValue(text.substr(wordEnd));
    if (!y) return false;
    year = *y;
    return year >= kSmallestDatedYear;
}

}  // namespace

bool dateParse(const std::string& text, int32_t& day, int32_t& month, int32_t& year) {
    if (text.empty()) return false;
    if (readsAsNumber(text)) {
        std::optional<int32_t> y = wholeTextValue(text);
        if (!y) return false;
        year = *y;
        month = 6;
        day = 15;
        return true;
    }
    if (isDigit(text[0])) return parseDayFirst(text, day, month, year);
    return parseMonthFirst(text, month, year);
}

int dateCompare(const std::string& a, const std::string& b) {
    DateParts pa, pb;
    if (!dateParse(a, pa.day, pa.month, pa.year)) return -1;
    if (!dateParse(b, pb.day, pb.month, pb.year)) return -1;
    auto order = [](int32_t x, int32_t y) { return x < y ? 0 : (x > y ? 2 : 1); };
    if (pa.year != pb.year) return order(pa.year, pb.year);
    if (pa.month != pb.month) return order(pa.month, pb.month);
    return order(pa.day, pb.day);
}

int32_t yearsBetween(const std::string& a, const std::string& b) {
    DateParts first, second;
    if (!dateParse(a, first.day, first.month, first.year)) return -1;
    if (!dateParse(b, second.day, second.month, second.year)) return -1;
    // Bare-number years have no bounds, so their distance may not fit 32 bits.
    int64_t n = static_cast<int64_t>(second.year) - first.year;
    if (n < 0) n = -n;
    if (second.year < first.year) std::swap(first, second);
    if (second.month < first.month || (second.month == first.month && second.day < first.day)) --n;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

}  // namespace tovel
