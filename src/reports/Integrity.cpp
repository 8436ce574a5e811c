// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Integrity.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dates/Dates.h"
#include "records/InParts.h"
#include "records/TextValue.h"
#include "records/Tr.h"
#include "reports/ReportText.h"

namespace tovel {

namespace {

// A lone question mark counts as missing, just like empty text. Callers trim blanks first where
// that matters.
bool emptyOrUnknown(std::string_view s) { return s.empty() || s == "?"; }

// Whole years from one date to a later one, by the day and month each gives
// (a year alone counts as mid-June).
int64_t yearsFrom(const DateParts& from, const DateParts& to) {
    // The widening to 64 bits comes before the subtraction, so extreme years cannot overflow. From
    // 15 September 1900 to 1 March 1918 the years give 18, and the earlier month takes one off:
    // 17.
    int64_t n = static_cast<int64_t>(to.year) - from.year;
    if (to.month < from.month || (to.month == from.month && to.day < from.day)) --n;
    return n;
}

// Strict comparison by year, then month, then day: a birth exactly on the limit day is not before
// it.
bool bornBefore(const DateParts& birth, const DateParts& limit) {
    if (birth.year != limit.year) return birth.year < limit.year;
    if (birth.month != limit.month) return birth.month < limit.month;
    return birth.day < limit.day;
}

// A date with its day and month written, not a year or a month alone.
bool fullDate(const DateValue& v) { return !v.yearOnly && v.parts.day != 0; }

// A genealogist's bounds on a family's chronology.
constexpr int64_t kYoungestParent = 13;
// The warning texts spell out 13, 55 and 110, and the first marriage test has its own 18, so
// changing a bound here means changing those too.
constexpr int64_t kOldestMother = 55;
constexpr int64_t kYoungestMarriage = 18;
constexpr int64_t kOldestLiving = 110;

// A date as read, or none, in the 12 bytes the checks need: a million
// people's births and deaths are read at random by the families' checks.
// Trivial, so that the table is not cleared before the parts fill it.
class KnownDate {
public:
    static KnownDate of(const std::optional<DateValue>& v) {
        KnownDate d;
        d.known_ = v.has_value();
        d.year_ = v ? v->parts.year : 0;
        d.day_ = v ? v->parts.day : 0;
        // Months are 1 to 12 (6 for a year alone), or 0 where none was read.
        d.month_ = static_cast<int8_t>(v ? v->parts.month : 0);
        d.yearOnly_ = v && v->yearOnly;
        return d;
    }
    explicit operator bool() const { return known_; }
    bool has_value() const { return known_; }
    DateValue operator*() const { return DateValue{parts(), DateQualifier::None, yearOnly_}; }
    DateParts parts() const { return {day_, month_, year_}; }

private:
    int32_t year_, day_;
    int8_t month_;
    bool yearOnly_, known_;
};

// Every individual's birth and death, read once for both passes.
struct LifeDates {
    KnownDate birth, death;
};

// A table of n of them, each written by the part that reads it before any
// is read; it is not cleared first (a million people's take tens of
// megabytes, which a clearing pass would touch in one thread first). That
// pass is why this is no OneBasedList, which fills as it grows: on a million
// people it added a tenth to the report's time on the calling thread.
template <typename T>
struct UnclearedTable {
    explicit UnclearedTable(size_t n) : items(new T[n]) {}
    std::unique_ptr<T[]> items;
    T& operator[](size_t k) { return items[k]; }
    const T& operator[](size_t k) const { return items[k]; }
};

}  // namespace

std::string gedcomIntegrityReport(const Tovel1& state) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    const DateParts today = state.today();
    // Who was born before this day and has no death recorded is past the oldest age.
    const DateParts livingSince{today.day, today.month, static_cast<int32_t>(today.year - kOldestLiving)};
    UnclearedTable<LifeDates> lives(static_cast<size_t>(std::max(store.IndividualCount, 0)) + 1);
    auto lifeOf = [&](int32_t i) -> const LifeDates& {
        static const LifeDates none{};
        return i >= 1 && i <= store.IndividualCount ? lives[static_cast<size_t>(i)] : none;
    };

    // Each marriage is looked at by both partners, and twice by each.
    UnclearedTable<KnownDate> marriages(static_cast<size_t>(std::max(store.FamilyCount, 0)) + 1);
    // A large file is read in parts side by side, each with its own counts
    // and warnings, joined in order afterwards.
    inParts(store.tuning, store.FamilyCount, [&](int32_t first, int32_t last, int32_t) {
        for (int32_t f = first; f <= last; ++f)
            marriages[static_cast<size_t>(f)] = KnownDate::of(readDate(store.fam(f).marriageDate));
    });
    auto marriageOf = [&](int32_t f) -> const KnownDate& {
        static const KnownDate none{};
        return f >= 1 && f <= store.FamilyCount ? marriages[static_cast<size_t>(f)] : none;
    };

    struct Part {
        int32_t noName = 0, noSurname = 0, noGiven = 0, noBirth = 0, noDeath = 0;
        // Born longer ago than anyone lives, with no death recorded: an old
        // file holds hundreds, so they are counted, not listed.
        int32_t pastOldest = 0;
        std::string w;
    };
    std::array<Part, kMaxParts> people;
    const int32_t peopleParts =
        inParts(store.tuning, store.IndividualCount, [&](int32_t first, int32_t last, int32_t part) {
            Part& p = people[static_cast<size_t>(part)];
            int32_t &noName = p.noName, &noSurname = p.noSurname, &noGiven = p.noGiven, &noBirth = p.noBirth,
                    &noDeath = p.noDeath;
            std::string& w = p.w;
            for (int32_t i = first; i <= last; ++i) {
                const IndividualRecord& ind = store.ind(i);
                if (emptyOrUnknown(trimBlanks(ind.name))) ++noName;
                if (emptyOrUnknown(bareSurnameView(ind.name))) ++noSurname;
                // The given names as shown under npFirstGiven | npSecondGiven: "?"
                // for no name, the first alone when no second follows it.
                const GivenNameParts given = givenNameParts(ind.name);
                if (given.unnamed || given.first.empty() || (given.first == "?" && given.second.empty())) ++noGiven;
                LifeDates& life = lives[static_cast<size_t>(i)];
                life = {KnownDate::of(readDate(ind.birthDate)), KnownDate::of(readDate(ind.deathDate))};
                // Years are bare numbers without bounds, so sums of them are taken in 64 bits.
                const bool hasBirth = life.birth.has_value();
                const int64_t born = hasBirth ? life.birth.parts().year : 0;
                if (!hasBirth) ++noBirth;
                const bool hasDeath = life.death.has_value();
                const int64_t died = hasDeath ? life.death.parts().year : 0;
                if (!hasDeath) ++noDeath;
                const int32_t families = ind.spouseFamiliesInUse();
                auto marriage = [&](int32_t k) -> const FamilyRecord& {
                    return store.fam(ind.spouseFamilyIndexes[static_cast<size_t>(k)]);
                };
                // Most people raise no warning: their line's start is made only when needed.
                auto who = [&] { return countText(i) + " " + ind.name; };

                if (hasBirth) {
                    auto lifeLine = [&] { return who() + " b." + ind.birthDate + "  d." + ind.deathDate + br; };
                    if (hasDeath && dateCompare(*life.birth, *life.death) == 2) w += lifeLine();
                    if (hasDeath && born + 100 < died) w += lifeLine();
                    for (int32_t k = 1; k <= families; ++k) {
                        const RecordText& date = marriage(k).marriageDate;
                        const KnownDate& wed = marriageOf(ind.spouseFamilyIndexes[static_cast<size_t>(k)]);
                        if (!wed) continue;
                        const int64_t married = wed.parts().year;
                        const char* mark = married < born + 18 ? "(-18)" : married > born + 50 ? "(+50)" : nullptr;
                        // The year test misses a marriage some months short of the age.
                        if (!mark && fullDate(*life.birth) && fullDate(*wed) &&
                            yearsFrom(life.birth.parts(), wed.parts()) < kYoungestMarriage)
                            mark = "(-18)";
                        if (mark)
                            w += who() + " b." + ind.birthDate + "  marr. (" + countText(k) + ") " + date + mark + br;
                    }
                    if (!ind.deathRecorded && ind.deathDate.empty() && bornBefore(life.birth.parts(), livingSince))
                        ++p.pastOldest;
                }
                if (hasDeath) {
                    for (int32_t k = 1; k <= families; ++k) {
                        const RecordText& date = marriage(k).marriageDate;
                        const KnownDate& wed = marriageOf(ind.spouseFamilyIndexes[static_cast<size_t>(k)]);
                        if (wed && died < wed.parts().year)
                            w += who() + " d." + ind.deathDate + "  marr. (" + countText(k) + ") " + date +
                                 "(d bef marr)" + br;
                    }
                }
            }
        });
    int32_t noName = 0, noSurname = 0, noGiven = 0, noBirth = 0, noDeath = 0, pastOldest = 0;
    std::string w = br + br + "-------" TOVEL_TR("Tovel", "Warnings for individuals") "-----" + br;
    for (int32_t k = 0; k < peopleParts; ++k) {
        const Part& p = people[static_cast<size_t>(k)];
        noName += p.noName;
        noSurname += p.noSurname;
        noGiven += p.noGiven;
        noBirth += p.noBirth;
        noDeath += p.noDeath;
        pastOldest += p.pastOldest;
        w += p.w;
    }
    if (pastOldest > 0)
        w += countText(pastOldest) + (pastOldest == 1 ? " individual" : " individuals") + " (no death, +110)" + br;

    w += br + br + "-------" TOVEL_TR("Tovel", "Warnings for families") "-----" + br;
    std::array<std::string, kMaxParts> families;
    const int32_t familyParts =
        inParts(store.tuning, store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
            std::string& w = families[static_cast<size_t>(part)];
            for (int32_t f = first; f <= last; ++f) {
                const FamilyRecord& fam = store.fam(f);
                const int32_t children = fam.childrenInUse();
                // The partners the family names; one alone stands without the "&".
                auto couple = [&] {
                    const RecordText& husband = store.ind(fam.husbandIndex).name;
                    const RecordText& wife = store.ind(fam.wifeIndex).name;
                    std::string s = std::to_string(f);
                    if (!husband.empty()) s += " " + husband;
                    if (!husband.empty() && !wife.empty()) s += " &";
                    if (!wife.empty()) s += " " + wife;
                    return s;
                };
                for (int32_t c = 1; c < children; ++c) {
                    const KnownDate& earlier = lifeOf(fam.childIndexes[static_cast<size_t>(c)]).birth;
                    const KnownDate& later = lifeOf(fam.childIndexes[static_cast<size_t>(c) + 1]).birth;
                    if (earlier && later && dateCompare(*earlier, *later) == 2)
                        w +=
                            couple() + " (child b. dates:" + std::to_string(c) + "&" + std::to_string(c + 1) + ")" + br;
                }
                const LifeDates& father = lifeOf(fam.husbandIndex);
                const LifeDates& mother = lifeOf(fam.wifeIndex);
                for (int32_t c = 1; c <= children; ++c) {
                    const KnownDate& born = lifeOf(fam.childIndexes[static_cast<size_t>(c)]).birth;
                    if (!born) continue;
                    // Made only for a warning: most children raise none.
                    auto child = [c] { return " (child " + std::to_string(c) + " b. "; };
                    if (mother.death && dateCompare(*born, *mother.death) == 2)
                        w += couple() + child() + "after mother's death)" + br;
                    if (father.death) {
                        DateValue yearOn = *father.death;
                        ++yearOn.parts.year;
                        if (dateCompare(*born, yearOn) == 2)
                            w += couple() + child() + "over a year after father's death)" + br;
                    }
                    for (const bool isMother : {false, true}) {
                        const KnownDate& parent = (isMother ? mother : father).birth;
                        if (!parent) continue;
                        const char* who = isMother ? "mother" : "father";
                        if (dateCompare(*born, *parent) == 0) {
                            w += couple() + child() + "before " + who + ")" + br;
                            continue;
                        }
                        const int64_t age = yearsFrom(parent.parts(), born.parts());
                        if (age >= 0 && age < kYoungestParent)
                            w += couple() + child() + "when " + who + " under 13)" + br;
                        if (isMother && age > kOldestMother) w += couple() + child() + "when mother over 55)" + br;
                    }
                }
            }
        });
    for (int32_t k = 0; k < familyParts; ++k) w += families[static_cast<size_t>(k)];

    const int32_t individuals = store.IndividualCount;
    auto line = [&](const char* label, int32_t n) {
        return label + countText(n) + " (" + percentText(n, individuals) + "%)" + br;
    };
    std::string t;
    t += "------" TOVEL_TR("Tovel", "Gedcom Integrity") "------" + br;
    t += br;
    t += TOVEL_TR("Tovel", "No. individuals") ":" + countText(individuals) + br;
    t += line("  " TOVEL_TR("Tovel", "without name") ":", noName);
    t += line("  " TOVEL_TR("Tovel", "without surname") ":", noSurname);
    t += line("  " TOVEL_TR("Tovel", "without given name") ":", noGiven);
    t += br;
    t += line("  " TOVEL_TR("Tovel", "without birth date") ":", noBirth);
    t += line("  " TOVEL_TR("Tovel", "without death date") ":", noDeath);
    t += w;
    return t;
}

}  // namespace tovel
