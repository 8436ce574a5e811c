// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/Ages.h"

#include <cstdint>
#include <optional>
#include <string>

#include "records/RecordStore.h"

namespace tovel {

namespace {

// Past this many years an age measured to today is only a guess.
constexpr int64_t kAgeThreshold = 100;

int32_t clampToInt32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// "0000": at least four digits, zero-padded; a minus sign stays in front.
std::string fourDigitYear(int32_t year) {
    int64_t v = year;
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// "####": the digits without padding; 0 is written as nothing.
std::string plainYear(int32_t year) { return year == 0 ? std::string() : std::to_string(year); }

int64_t wholeYearsFromTo(const DateParts& from, const DateParts& to) {
    int64_t age = static_cast<int64_t>(to.year) - from.year;
    if (to.month < from.month || (to.month == from.month && to.day < from.day)) --age;
    return age;
}

// The first and last day a date can mean, as far as an age tells days
// apart: month and day compared in order, day 0 before every day of its
// month, day 32 after every one. A date before or after a day has no bound
// on its open side.
struct DateSpan {
    std::optional<DateParts> earliest, latest;
};

DateParts startOf(const DateValue& v) { return v.yearOnly ? DateParts{0, 1, v.parts.year} : v.parts; }
DateParts endOf(const DateValue& v) {
    if (v.yearOnly) return {32, 12, v.parts.year};
    return {v.parts.day == 0 ? 32 : v.parts.day, v.parts.month, v.parts.year};
}

// The second date of "BET x AND y".
std::optional<DateValue> rangeEnd(std::string_view text) {
    for (size_t k = 0; k + 5 <= text.size(); ++k) {
        if (text[k] != ' ') continue;
        const std::string_view word = text.substr(k + 1, 3);
        if ((word[0] | 0x20) == 'a' && (word[1] | 0x20) == 'n' && (word[2] | 0x20) == 'd' &&
            (k + 4 == text.size() || text[k + 4] == ' '))
            return readDate(text.substr(std::min(text.size(), k + 5)));
    }
    return std::nullopt;
}

DateSpan spanOf(const DateValue& v, std::string_view text) {
    switch (v.qualifier) {
        case DateQualifier::Before: {
            // The day before: the day 0 of the month stands before its first.
            DateParts last = startOf(v);
            if (v.yearOnly) return {std::nullopt, DateParts{32, 12, v.parts.year - 1}};
            if (last.day > 0) return {std::nullopt, DateParts{last.day - 1, last.month, last.year}};
            return {std::nullopt, DateParts{32, last.month - 1, last.year}};
        }
        case DateQualifier::After: {
            if (v.yearOnly) return {DateParts{0, 1, v.parts.year + 1}, std::nullopt};
            const DateParts last = endOf(v);
            if (last.day < 32) return {DateParts{last.day + 1, last.month, last.year}, std::nullopt};
            return {DateParts{0, last.month + 1, last.year}, std::nullopt};
        }
        case DateQualifier::Between: {
            const std::optional<DateValue> to = rangeEnd(text);
            if (!to) return {v.parts, v.parts};
            return {startOf(v), endOf(*to)};
        }
        default: return {v.parts, v.parts};
    }
}

bool bounds(const DateValue& v) {
    return v.qualifier == DateQualifier::Before || v.qualifier == DateQualifier::After ||
           v.qualifier == DateQualifier::Between;
}

}  // namespace

int32_t ageCalc(std::string_view birthDate, std::string_view deathDate, std::string& basis, const DateParts& today) {
    DateParts b;
    if (!dateParse(birthDate, b.day, b.month, b.year)) return -1;
    DateParts e;
    bool dead = dateParse(deathDate, e.day, e.month, e.year);
    if (dead) {
        basis = "at death";
    } else if (!deathDate.empty()) {
        basis = "cannot calculate";
        return -1;
    } else {
        e = today;
        basis = "now";
    }
    // Bare-number years are unbounded, so the difference is taken in 64 bits.
    int64_t age = static_cast<int64_t>(e.year) - b.year;
    if (e.month < b.month || (e.month == b.month && e.day < b.day)) --age;
    if (age > kAgeThreshold && basis == "now") basis = "if alive";
    return clampToInt32(age);
}

PersonAge personAge(const IndividualRecord& person, const DateParts& today) {
    PersonAge a;
    const std::optional<DateValue> b = readDate(person.birthDate);
    if (!b) return a;
    const std::optional<DateValue> d = readDate(person.deathDate);
    DateParts e = today;
    if (d) {
        e = d->parts;
        a.basis = "at death";
    } else if (!person.deathDate.empty()) {
        a.basis = "cannot calculate";
        return a;
    } else if (person.deathRecorded) {
        a.basis = kDeceasedBasis;
        return a;
    } else {
        a.basis = "now";
    }
    a.approximate = b->qualifier != DateQualifier::None || (d && d->qualifier != DateQualifier::None);
    const int64_t age = wholeYearsFromTo(b->parts, e);
    if (age > kAgeThreshold && a.basis == "now") a.basis = "if alive";
    a.years = clampToInt32(age);
    if (!bounds(*b) && !(d && bounds(*d))) return a;
    // The youngest the person can be is from the latest birth to the
    // earliest end, the oldest from the earliest birth to the latest end.
    const DateSpan born = spanOf(*b, person.birthDate);
    const DateSpan end = d ? spanOf(*d, person.deathDate) : DateSpan{e, e};
    std::optional<int64_t> least, most;
    if (born.latest && end.earliest) least = wholeYearsFromTo(*born.latest, *end.earliest);
    if (born.earliest && end.latest) most = wholeYearsFromTo(*born.earliest, *end.latest);
    if (least && most && *least > *most) std::swap(least, most);
    if (least && most && *least == *most) {
        a.years = clampToInt32(*least);
        a.approximate = false;
    } else if (least && most) {
        a.bound = AgeBound::Between;
        a.years = clampToInt32(*least);
        a.upTo = clampToInt32(*most);
    } else if (least) {
        a.bound = AgeBound::Over;
        a.years = clampToInt32(*least - 1);
    } else if (most) {
        a.bound = AgeBound::Under;
        a.years = clampToInt32(*most + 1);
    }
    // Bounded on neither side (before a birth and before a death): about
    // the years the dates give.
    return a;
}

std::string lifeSpanText(const RecordStore& store, int32_t individual, const DateParts& today) {
    const IndividualRecord& person = store.ind(individual);
    std::string s;
    int32_t bornIn = 0;
    if (const std::optional<DateValue> b = readDate(person.birthDate)) {
        bornIn = b->parts.year;
        s = "(b." + std::string(qualifierMark(b->qualifier)) + fourDigitYear(bornIn);
    }
    if (const std::optional<DateValue> d = readDate(person.deathDate)) {
        s = s.empty() ? "(d." : s + "  d.";
        return s + qualifierMark(d->qualifier) + plainYear(d->parts.year) + ")";
    }
    // The dead are not kept out as the living are; a death without a date
    // is written as a "d." without a year.
    if (person.deathRecorded) return s.empty() ? s : s + "  d.)";
    if (static_cast<int64_t>(today.year) - bornIn < kAgeThreshold) return {};
    if (!s.empty()) s += ")";
    return s;
}

}  // namespace tovel
