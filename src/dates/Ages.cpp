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

}  // namespace

int32_t ageCalc(const std::string& birthDate, const std::string& deathDate, std::string& basis,
                const DateParts& today) {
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
    int64_t age = static_cast<int64_t>(e.year) - b->parts.year;
    if (e.month < b->parts.month || (e.month == b->parts.month && e.day < b->parts.day)) --age;
    if (age > kAgeThreshold && a.basis == "now") a.basis = "if alive";
    a.years = clampToInt32(age);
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
