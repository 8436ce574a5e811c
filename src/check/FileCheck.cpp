// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/FileCheck.h"

#include "records/Tr.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "files/FileRead.h"
#include "files/FileWrite.h"
#include "records/Gedzip.h"
#include "records/InParts.h"
#include "records/TextDecoding.h"

namespace tovel::check {

// Checks a GEDCOM text and reports findings on its structure, its links and its dates. checkFile
// brings in the bytes, from an archive or a plain file, and checkBytes turns UTF-16 into UTF-8 and
// runs a Checker. The Checker gathers records, people and families, large files in pieces on
// threads, then resolves the pointers, and applies the date rules last because they follow
// resolved links. What it gathers are views into the bytes, which must outlive the run, while
// findings own copies of their text. The result can then be thinned by quiet keys and written as
// text or JSON.
const char* severityName(Severity s) {
    switch (s) {
        case Severity::Error: return TOVEL_TR("Tovel", "error");
        case Severity::Warning: return TOVEL_TR("Tovel", "warning");
        case Severity::Note: return TOVEL_TR("Tovel", "note");
    }
    return "";
}

// A value outside the enum falls through to the empty string. The switch has no default, so a
// compiler can point out a part that was added without a name.
const char* partName(Part p) {
    switch (p) {
        case Part::Structure: return TOVEL_TR("Tovel", "Structure");
        case Part::Links: return TOVEL_TR("Tovel", "Links");
        case Part::Chronology: return TOVEL_TR("Tovel", "Chronology");
    }
    return "";
}

// Adds the Error column of every part. The counts are filled at the end of a run and built anew by
// dropQuiet, so findings dropped as quiet no longer count here.
int32_t CheckResult::errors() const {
    int32_t n = 0;
    for (const auto& part : counts) n += part[static_cast<int>(Severity::Error)];
    return n;
}

namespace {

// ---------------------------------------------------------------- dates as ranges

constexpr int64_t kFarPast = std::numeric_limits<int64_t>::min() / 4;
// Both ends stop at a quarter of the type's range, so that adding a number of days to an open end,
// or taking one end from the other, cannot overflow.
constexpr int64_t kFarFuture = std::numeric_limits<int64_t>::max() / 4;

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
int64_t dayNumber(int64_t y, int64_t m, int64_t d) {
    // January and February are counted with the year before, so the leap day falls at the end of a
    // year that starts in March. For 1 JAN 1970 the year becomes 1969: era 4, year of era 369, day
    // of year 306, day of era 135080. Then 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division rounds towards zero, so negative years are shifted first: year -1 gives (-1 - 399)
    // / 400 = -1, the era it lies in, where plain division would give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of dayNumber, by the same eras of 146097 days. Day 0 gives day of era 135080, year
// of era 369 and day of year 306, so mp is 10, which counts from March: January, day 1. Since
// January belongs to the next civil year, 1 is added to 1969.
DateParts civilDay(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int32_t>(d), static_cast<int32_t>(m), static_cast<int32_t>(yoe + era * 400 + (m <= 2))};
}

// The month must be 1 to 12, which simpleDate tests before it asks. The century rule makes
// February 28 days long in 1900 and 29 in 2000.
int32_t daysInMonth(int32_t y, int32_t m) {
    static constexpr std::array<int32_t, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return kDays[static_cast<size_t>(m - 1)];
}

// The days a date text may stand for, both ends included. A date that cannot
// be placed (a phrase, a date before the common era) is not `known`.
struct Span {
    int64_t lo = kFarPast;
    int64_t hi = kFarFuture;
    // The rules test this before they compare. It can be true with an open end: "BEF 1850" is
    // known, with lo at kFarPast.
    bool known = false;
    // True for a date given to the day. A month or a year alone spans several days, so the rules
    // about two events on one day leave it out.
    bool exact() const { return known && lo == hi; }
};

// Whole years from day a to day b (negative when b is before a).
int32_t yearsFrom(int64_t a, int64_t b) {
    // Counts forwards only and negates the answer for the other direction, so swapping the days
    // changes nothing but the sign.
    if (b < a) return -yearsFrom(b, a);
    const DateParts x = civilDay(a);
    const DateParts y = civilDay(b);
    int32_t years = y.year - x.year;
    // The last year counts only once its anniversary is reached: 10 MAY 1820 to 9 MAY 1850 is 30
    // by the years alone, and 29 after this step.
    if (y.month < x.month || (y.month == x.month && y.day < x.day)) --years;
    return years;
}

// Recognises an end that simpleDate or dateSpan left open, or that a default Span has. Such a day
// must not go to yearsFrom, whose results are 32-bit years.
bool unbounded(int64_t day) { return day <= kFarPast || day >= kFarFuture; }

// The least and the most whole years from a day of `from` to a day of `to`;
// an open end gives no bound on that side.
struct YearBounds {
    // Each number means something only when its flag is set; the 0 in the other case is no age.
    bool hasLeast = false;
    int32_t least = 0;
    bool hasMost = false;
    int32_t most = 0;
};
// The least runs from the last day of `from` to the first day of `to`, the most from the first to
// the last. From "1800" to "1850" the least is 31 DEC 1800 to 1 JAN 1850, 49 years, and the most 1
// JAN 1800 to 31 DEC 1850, 50 years. The rules warn of a high age by the least and of a low age by
// the most, so a vague date gets the benefit of the doubt.
YearBounds yearsBetween(const Span& from, const Span& to) {
    YearBounds b;
    if (!from.known || !to.known) return b;
    if (!unbounded(from.hi) && !unbounded(to.lo)) b.hasLeast = true, b.least = yearsFrom(from.hi, to.lo);
    if (!unbounded(from.lo) && !unbounded(to.hi)) b.hasMost = true, b.most = yearsFrom(from.lo, to.hi);
    return b;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The text may be in any case, but `word` must be given in capitals. The word has to end at a
// space or at the end of the text, so "BETWEEN 1820" does not start with BET.
bool startsWithWord(std::string_view s, std::string_view word) {
    if (s.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != word[i]) return false;
    return s.size() == word.size() || s[word.size()] == ' ';
}

size_t findWord(std::string_view s, std::string_view word) {
    // Begins at 1 because a space must stand before the word. The bound leaves out a word that
    // ends the text, so a match has something after it: in " 1820 AND 1830" AND is found at 6, in
    // " 1820 AND" it is not found.
    for (size_t i = 1; i + word.size() < s.size(); ++i) {
        if (s[i - 1] != ' ') continue;
        if (startsWithWord(s.substr(i), word)) return i;
    }
    return std::string_view::npos;
}

// Compares the end of the text in capitals with each mark, so "44 bc" counts as well. Callers
// treat such a date as well formed but leave it without days.
bool beforeCommonEra(std::string_view s) {
    for (const char* mark : {"B.C.", "BCE", "BC"}) {
        const size_t n = std::strlen(mark);
        if (s.size() >= n) {
            std::string tail(s.substr(s.size() - n));
            for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (tail == mark) return true;
        }
    }
    return false;
}

// A date of the first centuries ("11 MAR 1", "MAY 0005"), which the
// program's reading leaves out as no year of a genealogy.
std::optional<DateValue> earlyDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::vector<std::string_view> words;
    // A run of spaces yields no empty words, since a word is kept only when its end lies beyond
    // its start. The last word ends at the size of the text, as npos is larger.
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Gives -1 for anything but one to four digits or for a number above `most`; the limit on
    // length also keeps n from overflowing. Leading zeros are taken, so "0005" is 5.
    auto number = [](std::string_view w, int32_t most) -> int32_t {
        if (w.empty() || w.size() > 4) return -1;
        int32_t n = 0;
        for (char c : w) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n <= most ? n : -1;
    };
    if (words.empty() || words.size() > 3) return std::nullopt;
    DateValue v;
    v.parts.year = number(words.back(), 9999);
    // Year 0 is refused along with the -1 of a word that is no number.
    if (v.parts.year <= 0) return std::nullopt;
    v.yearOnly = words.size() == 1;
    if (words.size() >= 2) {
        std::string month(words[words.size() - 2]);
        for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto it = std::find(kMonths.begin(), kMonths.end(), month);
        if (it == kMonths.end()) return std::nullopt;
        v.parts.month = static_cast<int32_t>(it - kMonths.begin()) + 1;
    }
    // The assignment sits inside the test so that day 0, a day above 31 and a word that is no
    // number all end here. Whether the month has that day is left to simpleDate.
    if (words.size() == 3 && (v.parts.day = number(words[0], 31)) <= 0) return std::nullopt;
    return v;
}

// A date of the Hebrew or the French republican calendar written without its
// calendar escape, which the grammar allows: [day] month year, by the
// calendar's month names. Well formed, and not placed on this calendar.
bool otherCalendarDate(std::string_view text) {
    static constexpr std::array<std::string_view, 26> kMonths = {
        "TSH",  "CSH",  "KSL",  "TVT",  "SHV",  "ADR",  "ADS",  "NSN",  "IYR",  "SVN",  "TMZ",  "AAV",  "ELL",
        "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Checks the shape and not the range: "12 VEND 8" and "VEND 8" pass, while "VEND" alone has no
    // year and is refused.
    auto digits = [](std::string_view w) {
        return !w.empty() && w.size() <= 4 &&
               std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (words.size() < 2 || words.size() > 3 || !digits(words.back())) return false;
    if (words.size() == 3 && (!digits(words[0]) || words[0].size() > 2)) return false;
    std::string month(words[words.size() - 2]);
    for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(kMonths.begin(), kMonths.end(), month) != kMonths.end();
}

// A date without a range word: its days, or nothing when it is no date.
// `valid` tells a date that the grammar takes (a BC date among them) from one it rejects.
Span simpleDate(std::string_view text, bool& valid) {
    // The early returns set `valid` and give back this unplaced span in one statement, by the
    // comma operator. `known` becomes true at the end of the function, once both ends are set.
    Span s;
    text = trimmed(text);
    // A calendar escape stands before the date; the dates of other calendars
    // are well formed but not placed on this one.
    if (text.size() > 2 && text[0] == '@' && text[1] == '#') {
        const size_t end = text.find('@', 2);
        if (end == std::string_view::npos) return valid = false, s;
        const std::string_view calendar = text.substr(2, end - 2);
        text = trimmed(text.substr(end + 1));
        // For another calendar it is enough that some text follows the escape. The date gets no
        // days, so the chronology rules pass over it.
        if (calendar != "DGREGORIAN" && calendar != "DJULIAN") {
            valid = !text.empty();
            return s;
        }
    }
    for (std::string_view calendar : {"GREGORIAN", "JULIAN"})
        if (startsWithWord(text, calendar)) text = trimmed(text.substr(calendar.size()));
    if (startsWithWord(text, "HEBREW") || startsWithWord(text, "FRENCH_R")) return valid = true, s;
    if (text.empty()) return valid = false, s;
    if (beforeCommonEra(text)) return valid = true, s;
    // The readings go from the usual to the rare: the program's own, the same without leading
    // zeros, the first centuries, and last the month names of other calendars. Each is tried only
    // if those before it gave nothing.
    std::optional<DateValue> v = readDate(text);
    if (!v) {
        // A year written with leading zeros (0005) is of the grammar; the
        // program's reading takes it without them.
        const size_t last = text.rfind(' ') == std::string_view::npos ? 0 : text.rfind(' ') + 1;
        // In "5 MAY 0850" the year starts at index 6 and its first other digit stands at 7, so the
        // text is read again as "5 MAY 850". The loop keeps at least one character, so "000"
        // leaves "0".
        size_t zeros = last;
        while (zeros + 1 < text.size() && text[zeros] == '0') ++zeros;
        if (zeros > last) v = readDate(std::string(text.substr(0, last)) + std::string(text.substr(zeros)));
    }
    if (!v) v = earlyDate(text);
    if (!v && otherCalendarDate(text)) return valid = true, s;
    // dateSpan has already taken off the word that qualifies a date, so a qualifier found here
    // stands where a plain date must, and the text is rejected.
    if (!v || v->qualifier != DateQualifier::None || v->parts.year <= 0) return valid = false, s;
    const DateParts& p = v->parts;
    valid = true;
    // A year alone stands for all its days: "1820" runs from 1 JAN 1820 to 31 DEC 1820. A month
    // outside 1 to 12 also widens to the year and so never reaches daysInMonth.
    if (v->yearOnly || p.month < 1 || p.month > 12) {
        s.lo = dayNumber(p.year, 1, 1), s.hi = dayNumber(p.year, 12, 31);
    } else if (p.day < 1) {
        // A month without a day runs to its own last day: "FEB 1820" ends on the 29th, as 1820 is
        // a leap year.
        s.lo = dayNumber(p.year, p.month, 1), s.hi = dayNumber(p.year, p.month, daysInMonth(p.year, p.month));
    } else {
        // A day past the month's end, such as 31 APR, makes the whole date invalid instead of
        // sliding into the next month.
        if (p.day > daysInMonth(p.year, p.month)) return valid = false, s;
        s.lo = s.hi = dayNumber(p.year, p.month, p.day);
    }
    s.known = true;
    return s;
}

// A DATE value as the days it stands for: a range (BET ... AND ..., FROM ...
// TO ...), an open side (BEF, AFT, FROM, TO), an approximate date (ABT, CAL,
// EST: the date itself, as a plain one), an interpreted date (INT ... with
// its phrase), or a phrase alone, which is well formed and not placed.
Span dateSpan(std::string_view value, bool& valid) {
    std::string_view text = trimmed(value);
    valid = true;
    if (text.empty()) return valid = false, Span{};
    // The text is a phrase alone. It is well formed when the closing parenthesis ends it, and has
    // no days in either case.
    if (text.front() == '(') {
        valid = text.back() == ')';
        return Span{};
    }
    // An empty optional means that the text does not have this form and the next one should be
    // tried. A Span means that it has, with `valid` set from both halves, even when no days could
    // be found.
    auto halves = [&](std::string_view first, std::string_view join) -> std::optional<Span> {
        if (!startsWithWord(text, first)) return std::nullopt;
        std::string_view rest = text.substr(first.size());
        const size_t at = join.empty() ? std::string_view::npos : findWord(rest, join);
        if (at == std::string_view::npos) return std::nullopt;
        bool v1 = false, v2 = false;
        const Span a = simpleDate(rest.substr(0, at), v1);
        const Span b = simpleDate(rest.substr(at + join.size()), v2);
        valid = v1 && v2;
        Span s;
        // Takes the outer days of both halves, so "BET 1820 AND 1822" runs from 1 JAN 1820 to 31
        // DEC 1822, also when the halves are the wrong way round. If one half has no days, the
        // whole has none.
        if (a.known && b.known) s.lo = std::min(a.lo, b.lo), s.hi = std::max(a.hi, b.hi), s.known = true;
        return s;
    };
    if (auto s = halves("BET", "AND")) return *s;
    // Must come before the one-sided FROM below, which would otherwise take "FROM 1820 TO 1825"
    // and read "1820 TO 1825" as one date.
    if (auto s = halves("FROM", "TO")) return *s;
    // Opens one side and keeps the named date on the other: "BEF 1850" runs from kFarPast to 31
    // DEC 1850, "AFT 1850" from 1 JAN 1850 to kFarFuture. The named year stays inside, so the
    // rules speak up only when no reading of the date would fit.
    auto oneSide = [&](std::string_view word, bool after) -> std::optional<Span> {
        if (!startsWithWord(text, word)) return std::nullopt;
        Span s = simpleDate(text.substr(word.size()), valid);
        if (s.known) (after ? s.hi : s.lo) = after ? kFarFuture : kFarPast;
        return s;
    };
    if (auto s = oneSide("BEF", false)) return *s;
    if (auto s = oneSide("TO", false)) return *s;
    if (auto s = oneSide("AFT", true)) return *s;
    if (auto s = oneSide("FROM", true)) return *s;
    for (std::string_view word : {"ABT", "CAL", "EST"})
        if (startsWithWord(text, word)) return simpleDate(text.substr(word.size()), valid);
    if (startsWithWord(text, "INT")) {
        std::string_view rest = text.substr(3);
        // The phrase is cut off at its parenthesis and the date before it is read as a plain one.
        // INT without a phrase is read the same way.
        const size_t open = rest.find('(');
        if (open != std::string_view::npos) rest = rest.substr(0, open);
        return simpleDate(rest, valid);
    }
    // A phrase may follow a date in parentheses in older files' exports.
    return simpleDate(text, valid);
}

// ---------------------------------------------------------------- tags

// The versions a tag belongs to: the 5.5 family, 7.0, or both.
constexpr uint8_t k5 = 1, k7 = 2, kBoth = 3;

const std::unordered_map<std::string_view, uint8_t>& standardTags() {
    // Built once, on the first call, and only read afterwards, also by the threads that read
    // pieces. In the last two loops t[tag] creates a missing tag with 0 and then adds a version:
    // CONC ends as k5 alone, while OBJE, already kBoth, stays kBoth.
    static const std::unordered_map<std::string_view, uint8_t> table = [] {
        std::unordered_map<std::string_view, uint8_t> t;
        for (const char* tag :
             {"ABBR", "ADDR", "ADOP", "ADR1", "ADR2", "ADR3",  "AGE",  "AGNC", "ALIA", "ANCI", "ANUL", "ASSO", "AUTH",
              "BAPL", "BAPM", "BARM", "BASM", "BIRT", "BLES",  "BURI", "CAUS", "CENS", "CHAN", "CHAR", "CHIL", "CHR",
              "CHRA", "CITY", "CONF", "CONL", "CONT", "COPR",  "CORP", "CREM", "CTRY", "DATA", "DATE", "DEAT", "DESI",
              "DEST", "DIV",  "DIVF", "DSCR", "EDUC", "EMAIL", "EMIG", "ENDL", "ENGA", "EVEN", "FACT", "FAM",  "FAMC",
              "FAMS", "FAX",  "FCOM", "FILE", "FORM", "GEDC",  "GIVN", "GRAD", "HEAD", "HUSB", "IDNO", "IMMI", "INDI",
              "LANG", "LATI", "LONG", "MAP",  "MARB", "MARC",  "MARL", "MARR", "MARS", "MEDI", "NAME", "NATI", "NATU",
              "NCHI", "NICK", "NMR",  "NOTE", "NPFX", "NSFX",  "OBJE", "OCCU", "ORDN", "PAGE", "PEDI", "PHON", "PLAC",
              "POST", "PROB", "PROP", "PUBL", "QUAY", "REFN",  "RELI", "REPO", "RESI", "RESN", "RETI", "RFN",  "RIN",
              "ROLE", "SEX",  "SLGC", "SLGS", "SOUR", "SPFX",  "SSN",  "STAE", "STAT", "SUBM", "SURN", "TEMP", "TEXT",
              "TIME", "TITL", "TRLR", "TYPE", "VERS", "WIFE",  "WILL", "WWW"})
            t.emplace(tag, kBoth);
        for (const char* tag : {"CAST", "CALN"}) t.emplace(tag, kBoth);
        for (const char* tag :
             {"AFN", "CONC", "FONE", "ROMN", "SUBN", "BLOB", "OBJE", "ORDI", "PEDI", "RELA", "FAMF", "ANCE", "DESC"})
            t[tag] |= k5;
        for (const char* tag : {"CREA", "CROP", "EXID", "HEIGHT", "INIL", "LEFT", "MIME", "NO", "PHRASE", "SCHMA",
                                "SDATE", "SNOTE", "SOUR", "TAG", "TOP", "TRAN", "UID", "WIDTH", "HEIGHT"})
            t[tag] |= k7;
        return t;
    }();
    return table;
}

// A tag of at most eight bytes as one number, so that a line's tag is found
// by one integer lookup; a longer tag is no standard one.
uint64_t packedTag(std::string_view tag) {
    // A tag of more than eight bytes gives 0, a key the table does not hold, so it is reported as
    // unknown.
    if (tag.size() > 8) return 0;
    uint64_t v = 0;
    // Copies the bytes as they stand in memory, so the number follows the machine's byte order.
    // The table is both filled and searched with this function, and a key from tagCode should not
    // be looked up in it.
    std::memcpy(&v, tag.data(), tag.size());
    return v;
}

// The same number, for a tag known when the program is built.
constexpr uint64_t tagCode(std::string_view tag) {
    // Puts the first letter in the lowest byte: "NO" is 0x4E and 0x4F, which gives 0x4F4E. Being
    // constexpr, it can serve as a case label, and a tag that is too long becomes 0, which matches
    // none of them.
    uint64_t v = 0;
    if (tag.size() > 8) return 0;
    for (size_t i = 0; i < tag.size(); ++i) {
        if (tag[i] == '\0') return 0;  // so that "INDI\0" is not INDI
        v |= uint64_t{static_cast<unsigned char>(tag[i])} << (8 * i);
    }
    return v;
}

struct IdentityHash {
    // Multiplies first and shifts afterwards. Short tags leave their high bytes zero and many
    // share letters, so the product is there to spread the bytes over the number before the table
    // takes it.
    size_t operator()(uint64_t v) const { return static_cast<size_t>(v * 0x9E3779B97F4A7C15ull >> 7); }
};

// Declared ahead because tagFlags reads all three sets and they are defined after it.
const std::unordered_set<std::string_view>& eventTags();
const std::unordered_set<std::string_view>& individualTags();
const std::unordered_set<std::string_view>& familyTags();

// What a standard tag is: its versions, and whether it is an event, or may
// stand among a person's or a family's own lines.
constexpr uint8_t kEvent = 4, kInIndividual = 8, kInFamily = 16;
const std::unordered_map<uint64_t, uint8_t, IdentityHash>& tagFlags() {
    // Folds four tables into one, so that a line needs a single lookup for all it has to know of
    // its tag. BIRT gets 3 + 4 + 8 = 15: both versions, an event, allowed in an individual. MARR
    // gets 3 + 4 + 16 = 23, as it is allowed in a family instead.
    static const std::unordered_map<uint64_t, uint8_t, IdentityHash> table = [] {
        std::unordered_map<uint64_t, uint8_t, IdentityHash> t;
        for (const auto& [tag, versions] : standardTags()) {
            uint8_t f = versions;
            if (eventTags().count(tag)) f |= kEvent;
            if (individualTags().count(tag)) f |= kInIndividual;
            if (familyTags().count(tag)) f |= kInFamily;
            t.emplace(packedTag(tag), f);
        }
        return t;
    }();
    return table;
}

// These are the tags that structureLine expects to say something through a value or a line below
// them. OCCU and RESI are left out, so an empty one is not reported as an empty event.
const std::unordered_set<std::string_view>& eventTags() {
    static const std::unordered_set<std::string_view> s = {
        "BIRT", "CHR",  "DEAT", "BURI", "CREM", "ADOP", "BAPM", "BARM", "BASM", "BLES", "CHRA",
        "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI", "CENS", "PROB", "WILL", "GRAD", "RETI",
        "EVEN", "MARR", "DIV",  "ANUL", "ENGA", "MARB", "MARC", "MARL", "MARS", "DIVF"};
    return s;
}

// The tags a person's or a family's own lines (level 1) may carry; the
// others, known elsewhere, stand in the wrong place there.
const std::unordered_set<std::string_view>& individualTags() {
    static const std::unordered_set<std::string_view> s = {
        "RESN", "NAME", "SEX",  "BIRT", "CHR",  "DEAT", "BURI", "CREM",  "ADOP", "BAPM", "BARM", "BASM", "BLES",
        "CHRA", "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI", "CENS",  "PROB", "WILL", "GRAD", "RETI", "EVEN",
        "CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR",  "OCCU",  "PROP", "RELI", "RESI", "SSN",  "TITL",
        "FACT", "BAPL", "CONL", "ENDL", "INIL", "SLGC", "FAMC", "FAMS",  "SUBM", "ASSO", "ALIA", "ANCI", "DESI",
        "RFN",  "AFN",  "REFN", "RIN",  "CHAN", "CREA", "NOTE", "SNOTE", "SOUR", "OBJE", "UID",  "EXID", "NO"};
    return s;
}
const std::unordered_set<std::string_view>& familyTags() {
    static const std::unordered_set<std::string_view> s = {
        "RESN", "ANUL", "CENS", "DIV",   "DIVF", "ENGA", "MARB", "MARC", "MARR", "MARL", "MARS",
        "RESI", "EVEN", "FACT", "NCHI",  "HUSB", "WIFE", "CHIL", "SUBM", "SLGS", "REFN", "RIN",
        "CHAN", "CREA", "NOTE", "SNOTE", "SOUR", "OBJE", "UID",  "EXID", "NO",   "ASSO"};
    return s;
}

// What a pointer of the tag must point at.
std::string_view pointerTarget(std::string_view tag) {
    // An empty answer means that the tag's pointers are not followed, and record() then does not
    // collect them. For SOUR, NOTE and others the target has the tag's own name; pointerLinks lets
    // NOTE and SNOTE stand for each other.
    switch (tagCode(tag)) {
        case tagCode("FAMC"):
        case tagCode("FAMS"): return "FAM";
        case tagCode("HUSB"):
        case tagCode("WIFE"):
        case tagCode("CHIL"):
        case tagCode("ASSO"):
        case tagCode("ALIA"): return "INDI";
        case tagCode("SOUR"):
        case tagCode("REPO"):
        case tagCode("OBJE"):
        case tagCode("SUBM"):
        case tagCode("SNOTE"):
        case tagCode("SUBN"):
        case tagCode("NOTE"): return tag;
        case tagCode("ANCI"):
        case tagCode("DESI"): return "SUBM";
        default: return {};
    }
}

// ---------------------------------------------------------------- lines

struct Line {
    std::string_view text;  // the whole line, without its end
    // Views into the checked bytes, empty when the line lacks the part.
    std::string_view xref, tag, value;
    uint64_t code = 0;  // the tag as tagCode gives it
    int64_t number = 0;
    int level = -1;
};

// scan reports a line with either fault and leaves it out of its record, and the level it compares
// the next line with stays as it was.
enum class LineFault { None, NoLevel, NoTag };

// Splits "0 @I1@ INDI" into level 0, xref "@I1@", tag "INDI" and an empty value. The views and the
// code are cleared first because scan hands in the same Line again and again; the level changes
// only once a good one has been read.
LineFault parseLine(std::string_view text, Line& line) {
    line.text = text;
    line.xref = line.tag = line.value = {};
    line.code = 0;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t digits = i;
    int level = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digits < 3)
        level = level * 10 + (text[i++] - '0');
    // At most three digits are read and a space must follow, so "1BIRT" and "1234 NOTE" have no
    // level. A number with nothing after it passes here and is reported as lacking a tag instead.
    if (i == digits || (i < text.size() && text[i] != ' ')) return LineFault::NoLevel;
    line.level = level;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '@') {
        const size_t end = text.find('@', i + 1);
        // A cross-reference without its closing @ leaves no place where the tag could begin.
        if (end == std::string_view::npos) return LineFault::NoTag;
        line.xref = text.substr(i, end + 1 - i);
        i = end + 1;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    const size_t tagStart = i;
    while (i < text.size() && text[i] != ' ') ++i;
    line.tag = text.substr(tagStart, i - tagStart);
    if (line.tag.empty()) return LineFault::NoTag;
    line.code = tagCode(line.tag);
    // Skips just the one space that ends the tag. Further spaces stay in the value, where a
    // continued text may need them; code that does not want them calls trimmed.
    if (i < text.size()) line.value = text.substr(i + 1);
    return LineFault::None;
}

// The '#' test keeps a calendar escape such as "@#DJULIAN@" from passing as a pointer, and the
// length test rules out "@@".
bool isPointer(std::string_view v) { return v.size() > 2 && v.front() == '@' && v.back() == '@' && v[1] != '#'; }

// The second argument carries a hash on, so several texts can be chained into one number. The
// results become part of the finding keys kept in the quiet file; with other constants the stored
// keys would no longer match.
uint64_t fnv(std::string_view s, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string hex(uint64_t v) {
    // Sixteen digits, padded with zeros, and the terminating NUL.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// ---------------------------------------------------------------- what the records hold

struct Record {
    std::string_view xref, tag;
    std::string_view text;  // its first line
    int64_t line = 0;
    // Taken over all the record's lines. It goes into the keys of its findings, so a finding
    // marked quiet shows again once any line of its record changes.
    uint64_t hash = 0;
    uint64_t xrefKey = 0;  // the cross-reference's hash, odd; 0 without one
    RecordKind kind = RecordKind::Individual;
    int32_t place = 0;  // among its kind; 0 for other kinds
};

// Used within one run only. std::hash may differ between builds of the program, which is why the
// keys that are stored use fnv instead.
uint64_t xrefHash(std::string_view xref) { return std::hash<std::string_view>{}(xref); }

// The records by their cross-references, in shards by the hash's top bits so
// that each shard is built on a thread of its own; a shard is an open
// addressing table of record indexes. Lookups only read, from any thread.
class XrefTable {
public:
    // Goes with shardOf, which takes the top four bits of a hash and so gives 0 to 15; the two
    // must change together.
    static constexpr int kShards = 16;

    // Fills the table from the records' hashes (0 for a record without a
    // cross-reference) and returns each record whose cross-reference an
    // earlier one already has, with that earlier one, in record order.
    std::vector<std::pair<int32_t, int32_t>> build(const std::vector<uint64_t>& hashes,
                                                   const std::vector<std::string_view>& xrefs) {
        // The table keeps pointers to the caller's vectors, and probe reads them on each lookup.
        // They must live and stay unchanged as long as find is used.
        hashes_ = &hashes, xrefs_ = &xrefs;
        std::vector<std::pair<int32_t, int32_t>> twice[kShards];
        Tuning tuning;
        tuning.leastPerPart = 1;
        const bool large = hashes.size() > 200000;
        // Each shard walks all the hashes and picks out its own. It writes nothing but slots_[s]
        // and twice[s], so the shards can run side by side without locks.
        auto shard = [&](int s) {
            int32_t n = 0;
            for (uint64_t h : hashes) n += h != 0 && shardOf(h) == s;
            // The size is a power of two, so a mask can replace the remainder, and at least twice
            // the entries, so a probe meets an empty slot and ends. With 20 records it goes 16,
            // 32, 64, stopping at the first size not below 40.
            size_t size = 16;
            while (size < size_t(n) * 2) size *= 2;
            slots_[s].assign(size, -1);
            for (size_t r = 0; r < hashes.size(); ++r) {
                const uint64_t h = hashes[r];
                if (h == 0 || shardOf(h) != s) continue;
                const int32_t at = probe(s, h, xrefs[r]);
                int32_t& slot = slots_[s][static_cast<size_t>(at)];
                // The records are walked in file order, so a taken slot holds the first record
                // with this cross-reference. It stays there, and the later one is noted as a
                // repeat.
                if (slot >= 0)
                    twice[s].emplace_back(static_cast<int32_t>(r), slot);
                else
                    slot = static_cast<int32_t>(r);
            }
        };
        if (large)
            inParts(tuning, kShards, [&](int32_t first, int32_t last, int32_t) {
                // inParts hands out ranges that start at 1 and include both ends, while shards
                // count from 0.
                for (int32_t s = first; s <= last; ++s) shard(s - 1);
            });
        else
            for (int s = 0; s < kShards; ++s) shard(s);
        std::vector<std::pair<int32_t, int32_t>> all;
        for (auto& t : twice) all.insert(all.end(), t.begin(), t.end());
        // The repeats were gathered shard by shard; sorting by the record's index puts them back
        // in file order.
        std::sort(all.begin(), all.end());
        return all;
    }

    // The first record with the cross-reference, or -1.
    int32_t find(std::string_view xref) const {
        if (xref.empty()) return -1;
        // The low bit is set as in Record::xrefKey, so a hash is never 0, which marks a record
        // without a cross-reference. Both places must do the same or nothing would be found.
        const uint64_t h = xrefHash(xref) | 1;
        const int s = shardOf(h);
        // probe may end at an empty slot, and that slot holds -1, which is the very answer for a
        // cross-reference no record has.
        return slots_[s][static_cast<size_t>(probe(s, h, xref))];
    }

private:
    static int shardOf(uint64_t h) { return static_cast<int>(h >> 60); }
    // Walks on from the home slot, round the end if need be, to the slot that holds this
    // cross-reference or to the first empty one, where it would go. build uses both answers, find
    // reads whichever it gets. The hashes are compared before the texts, which spares most text
    // comparisons.
    int32_t probe(int s, uint64_t h, std::string_view xref) const {
        const std::vector<int32_t>& slots = slots_[s];
        const size_t mask = slots.size() - 1;
        // Hashes in one shard share their top bits, so the home slot is taken from a product of
        // the whole hash.
        for (size_t at = (h * 0x9E3779B97F4A7C15ull >> 20) & mask;; at = (at + 1) & mask) {
            const int32_t r = slots[at];
            if (r < 0) return static_cast<int32_t>(at);
            if ((*hashes_)[static_cast<size_t>(r)] == h && (*xrefs_)[static_cast<size_t>(r)] == xref)
                return static_cast<int32_t>(at);
        }
    }
    std::vector<int32_t> slots_[kShards];
    const std::vector<uint64_t>* hashes_ = nullptr;
    const std::vector<std::string_view>* xrefs_ = nullptr;
};

// Runs work(first, last, out) over the indexes 0 to count - 1 in parts on
// threads of their own when there are many, and appends each part's findings
// to `into` in the order of the parts, as one pass in order would.
template <typename Work>
void findingsInParts(size_t count, std::vector<Finding>& into, Work work) {
    Tuning tuning;
    tuning.leastPerPart = 20000;
    // A list for each part keeps the threads from writing to the same vector. Joined in order, the
    // lists read the same however many threads there were.
    std::vector<Finding> parts[kMaxParts];
    inParts(tuning, static_cast<int32_t>(count), [&](int32_t first, int32_t last, int32_t part) {
        // Turns inParts' inclusive range from 1 into a half-open one from 0: records 1 to 20000
        // become indexes 0 up to, and not including, 20000.
        work(static_cast<size_t>(first - 1), static_cast<size_t>(last), parts[part]);
    });
    for (auto& part : parts)
        for (Finding& f : part) into.push_back(std::move(f));
}

struct Pointer {
    int32_t from = 0;  // the record that holds it
    std::string_view tag, target;
    std::string_view text;
    int64_t line = 0;
    int level = 0;
};

struct Event {
    Span span;
    int64_t line = 0;  // of its DATE, or of the event when it has none
    std::string_view text;
    // Set by the event's own line, with or without a date. The note on people without a death
    // looks at this, so an undated DEAT is enough to leave someone out.
    bool present = false;
};

// A FAMC, FAMS, HUSB, WIFE or CHIL line that holds a pointer, kept with its line so that a finding
// on the link can quote it.
struct LinkLine {
    std::string_view xref;
    int64_t line = 0;
    std::string_view text;
};

struct Person {
    int32_t record = 0;
    // The first of each kind in the record. Baptism takes CHR or BAPM and burial BURI or CREM,
    // whichever comes first.
    Event birth, baptism, death, burial;
    std::vector<LinkLine> famc, fams;
    std::vector<int32_t> parentFamilies, spouseFamilies;  // resolved, family indexes
};

struct Family {
    int32_t record = 0;
    LinkLine husband, wife;
    std::vector<LinkLine> children;
    Event marriage;
    // Indexes into people_, set by links(). They stay -1 when the family has no such partner or
    // the pointer does not lead to an individual.
    int32_t husbandPerson = -1, wifePerson = -1;
    // Parallel to `children` after links() has run, with -1 for a child that does not resolve.
    // familyRules needs this to find the line of a child by the same index.
    std::vector<int32_t> childPersons;
};

// Holds the state of a single run, which hands its result away at the end. Reading fills records_,
// people_, families_ and the pointers; links() resolves cross-references to indexes; chronology()
// uses those. A large file is read by further Checkers, one for each piece, whose contents are
// merged into this one.
class Checker {
public:
    Checker(const CheckOptions& options, const DateParts& today) : options_(options), todayParts_(today) {
        // Today is kept as a span of one day, so an age up to now is computed by yearsBetween like
        // any other.
        today_.lo = today_.hi = dayNumber(today.year, today.month, today.day);
        today_.known = true;
    }

    ~Checker() {
        // A large file's people and families hold a few million small
        // vectors, freed on as many threads as there are parts.
        Tuning tuning;
        tuning.leastPerPart = 50000;
        tovel::inParts(tuning, static_cast<int32_t>(people_.size()), [&](int32_t first, int32_t last, int32_t) {
            for (int32_t i = first; i <= last; ++i) people_[static_cast<size_t>(i - 1)] = Person{};
        });
        tovel::inParts(tuning, static_cast<int32_t>(families_.size()), [&](int32_t first, int32_t last, int32_t) {
            for (int32_t i = first; i <= last; ++i) families_[static_cast<size_t>(i - 1)] = Family{};
        });
    }
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    CheckResult run(std::string_view bytes);

private:
    void add(Part part, Severity severity, const char* rule, std::string message, int32_t record, int64_t line,
             std::string_view text) {
        add(result_.findings, part, severity, rule, std::move(message), record, line, text);
    }
    // Writes to a list the caller gives and changes nothing in the Checker, so the link and date
    // rules can use it from several threads at once. The other add is for code that runs on one
    // thread and goes straight to the result.
    void add(std::vector<Finding>& out, Part part, Severity severity, const char* rule, std::string message,
             int32_t record, int64_t line, std::string_view text) const {
        out.push_back(finding(part, severity, rule, std::move(message), record, line, text));
    }
    // Copies the texts, because the views end with the checked bytes. A record of -1 marks a
    // finding on a line or the file as a whole: it gets no cross-reference and no place.
    Finding finding(Part part, Severity severity, const char* rule, std::string message, int32_t record, int64_t line,
                    std::string_view text) const {
        Finding f;
        f.part = part, f.severity = severity, f.rule = rule, f.message = std::move(message), f.line = line;
        f.text = std::string(text);
        if (record >= 0) {
            const Record& r = records_[static_cast<size_t>(record)];
            f.xref = std::string(r.xref), f.kind = r.kind, f.record = r.place;
            // The key names the rule, the record and the line's text, but no line number. A
            // finding marked quiet therefore stays so when lines are added elsewhere in the file.
            f.key = std::string(rule) + ' ' + f.xref + ' ' + hex(r.hash) + ' ' + hex(fnv(text));
        } else {
            f.key = std::string(rule) + ' ' + hex(fnv(f.message, fnv(text)));
        }
        return f;
    }

    int64_t scan(std::string_view bytes, int64_t number, bool first);
    bool inParts(std::string_view bytes, int64_t& number);
    void merge(Checker& part, int32_t recordBase, bool& trailerBefore);
    void duplicates();

    void record(std::vector<Line>& lines);
    void structureLine(const Line& line, const Line* parent, const Line* next, int32_t rec);
    void encodingLine(const Line& line, const Line* next, int32_t rec);
    void links();
    void pointerLinks(const std::vector<Pointer>& pointers, std::vector<Finding>& out) const;
    void chronology();
    void personRules(const Person& p, std::vector<Finding>& out) const;
    void familyRules(const Family& f, std::vector<Finding>& out) const;

    // A reference, so the caller's options must outlive the Checker; the Checkers made for pieces
    // share the same object.
    const CheckOptions& options_;
    DateParts todayParts_;
    Span today_;
    // Tells inParts that a piece holds a header of its own, on which the file is read again in one
    // pass.
    bool sawHeader_ = false;
    // Set on the Checker that starts over, so that it does not try the pieces a second time.
    bool onePass_ = false;
    size_t piecesFrom_ = kPiecesFrom;

    // A friend because it sets piecesFrom_ before the run.
    friend CheckResult tovel::check::checkBytes(std::string_view, const CheckOptions&, const DateParts&, size_t);
    CheckResult result_;
    // Stays at the 5.5 family unless the header's version begins with 7.
    uint8_t version_ = k5;
    // At most one of them is set once a header has been read. With neither, as for another
    // declared character set, encodingLine checks nothing.
    bool utf8_ = false, ascii_ = false;
    bool afterTrailer_ = false, trailerSeen_ = false, afterTrailerSaid_ = false;
    // The last number given to individuals, families, sources and notes, in that order, which is
    // how RecordKind is cast to an index.
    int32_t places_[4] = {};
    std::vector<Record> records_;
    std::vector<Pointer> pointers_;
    std::vector<std::vector<Pointer>> pointerPieces_;  // the pointers of the pieces after the first, read in pieces
    std::vector<Person> people_;
    std::vector<Family> families_;
    XrefTable byXref_;
    std::vector<uint64_t> hashes_;  // what byXref_ reads
    std::vector<std::string_view> xrefs_;
    struct ExtensionTag {
        int32_t count = 0;
        int32_t record = -1;
        int64_t line = 0;
        std::string_view text;
    };
    std::unordered_map<std::string_view, ExtensionTag> extensions_;
    // The tags in the order they first appear. The map above keeps no order, and the notes on them
    // are written from this list.
    std::vector<std::string_view> extensionOrder_;
    std::vector<uint8_t> skipLeadingContinuation_;  // per line of a record: its first bytes end a split character
};

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Gives at most one finding on the tag itself, by the first test that applies: extension, unknown,
// wrong version, wrong place. The value is then checked by its tag. `parent` and `next` may be
// null, at the top and at the end of a record.
void Checker::structureLine(const Line& line, const Line* parent, const Line* next, int32_t rec) {
    const std::string_view tag = line.tag;
    const auto& tags = tagFlags();
    const auto known = tags.find(packedTag(tag));
    const uint8_t flags = known == tags.end() ? 0 : known->second;
    if (!tag.empty() && tag[0] == '_') {
        ExtensionTag& e = extensions_[tag];
        // An extension tag is not reported line by line. The first one leaves its place, the
        // others only add to the count, and run() writes a single note for each tag.
        if (e.count++ == 0) {
            e.record = rec, e.line = line.number, e.text = line.text;
            extensionOrder_.push_back(tag);
        }
    } else if (known == tags.end()) {
        add(Part::Structure, Severity::Warning, "unknown-tag",
            "the tag " + std::string(tag) + " is not a GEDCOM " + result_.version + " tag", rec, line.number,
            line.text);
    } else if ((known->second & version_) == 0) {
        // CONC, for example, carries k5 alone: in a 7.0 file 1 & 2 is 0 and the line is reported.
        // A tag of both versions, 3, passes in either.
        add(Part::Structure, Severity::Warning, "tag-version",
            "the tag " + std::string(tag) + " does not belong to GEDCOM " + result_.version, rec, line.number,
            line.text);
    } else if (line.level == 1 && parent && (parent->code == tagCode("INDI") || parent->code == tagCode("FAM"))) {
        // The place is checked on level 1 of individuals and families only, as there are no such
        // sets for the lines of other records or for deeper levels.
        const bool individual = parent->code == tagCode("INDI");
        if ((flags & (individual ? kInIndividual : kInFamily)) == 0)
            add(Part::Structure, Severity::Warning, "tag-place",
                "the tag " + std::string(tag) + " has no place in " + (individual ? "an individual" : "a family"), rec,
                line.number, line.text);
    }
    if (line.level == 0) return;
    const std::string_view value = trimmed(line.value);
    // The date of a CHAN is left out of this check. The parent is tested for null first, since a
    // line nested too deep has none.
    if (line.code == tagCode("DATE") && !(parent && parent->code == tagCode("CHAN"))) {
        bool valid = true;
        // Only `valid` matters here; the days are worked out again in record() for the dates that
        // belong to an event.
        dateSpan(value, valid);
        if (!valid) {
            add(Part::Structure, Severity::Error, "date-form",
                value.empty() ? std::string(TOVEL_TR("Tovel", "a DATE without a date"))
                              : "not a date: " + quoted(value),
                rec, line.number, line.text);
        }
    } else if (line.code == tagCode("SEX") && parent && parent->code == tagCode("INDI")) {
        // Compared exactly after trimming, so a small letter or an empty value is reported as
        // well.
        if (value != "M" && value != "F" && value != "U" && value != "X")
            add(Part::Structure, Severity::Error, "sex-form", "a SEX other than M, F, U or X: " + quoted(value), rec,
                line.number, line.text);
    } else if (line.code == tagCode("AGE")) {
        bool valid = !value.empty();
        std::string_view v = value;
        for (std::string_view word : {"CHILD", "INFANT", "STILLBORN"})
            if (v == word) v = {};
        if (!v.empty() && (v[0] == '<' || v[0] == '>')) v = trimmed(v.substr(1));
        bool digits = false, unit = false;
        // `digits` is true while a number still waits for its unit. "25y 3m" passes: each unit
        // closes its number and the space comes between them. "25 y" fails at the space, because
        // the 25 is still open.
        for (size_t i = 0; valid && i < v.size(); ++i) {
            const char c = v[i];
            if (c >= '0' && c <= '9') {
                digits = true;
            } else if (digits && (c == 'y' || c == 'm' || c == 'd' || c == 'w' || c == 'Y' || c == 'M' || c == 'D')) {
                digits = false, unit = true;
            } else if (c == ' ' && !digits) {
            } else {
                valid = false;
            }
        }
        // Refuses a number left without a unit, such as "25", and a text that never had one.
        if (!v.empty() && (digits || !unit)) valid = false;
        if (!valid)
            add(Part::Structure, Severity::Warning, "age-form", "not an age: " + quoted(value), rec, line.number,
                line.text);
    } else if ((flags & kEvent) && line.level == 1 && value.empty() && !(next && next->level > line.level)) {
        // An event with a value, as in "1 DEAT Y", or with a deeper line right after it is not
        // empty. On the last line of a record `next` is null, which counts as nothing below.
        add(Part::Structure, Severity::Warning, "empty-event",
            "the event " + std::string(tag) + " says nothing: no date, place or other line", rec, line.number,
            line.text);
    }
}

// The length of an unfinished UTF-8 sequence that ends the text: its lead
// byte and the continuation bytes after it, when too few follow.
size_t unfinishedTail(std::string_view s) {
    // Steps back over continuation bytes to the last lead byte. For a text that ends in E2 82, one
    // step back is a continuation byte and two is E2, which needs three bytes: 3 > 2, so 2 is
    // returned. A text that ends in ASCII needs one byte, has it, and gives 0.
    for (size_t back = 1; back <= 3 && back <= s.size(); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return need > back ? back : 0;
    }
    return 0;
}

void Checker::encodingLine(const Line& line, const Line* next, int32_t rec) {
    std::string_view text = line.text;
    // A declared ASCII file is held to bytes below 0x80, and its first byte outside that range is
    // enough: the line gets one finding, not one for each byte.
    if (ascii_) {
        for (unsigned char c : text)
            if (c >= 0x80) {
                add(Part::Structure, Severity::Error, "encoding",
                    TOVEL_TR("Tovel", "a byte outside ASCII, which the header declares"), rec, line.number, line.text);
                return;
            }
        return;
    }
    if (!utf8_) return;
    if (isValidUtf8(text)) return;
    // A character cut in two by a CONC line: the line ends in its first bytes,
    // the next begins with the rest.
    const size_t tail = unfinishedTail(text);
    // Applies only when all of the line but its unfinished end is good UTF-8. Any other bad byte
    // in it makes it an ordinary encoding error.
    if (tail > 0 && next && next->code == tagCode("CONC") && isValidUtf8(text.substr(0, text.size() - tail))) {
        std::string joined(text.substr(text.size() - tail));
        // A sequence has at most four bytes, so no more than the missing ones are taken from the
        // next value. With a tail of 1 that is up to 3 bytes, and the test below asks whether they
        // begin with a whole character.
        joined += next->value.substr(0, std::min<size_t>(next->value.size(), 4 - tail));
        if (utf8SequenceLength(joined, 0) > 0) {
            add(Part::Structure, Severity::Warning, "split-character",
                TOVEL_TR("Tovel", "a UTF-8 character split over this line and the CONC line after it"), rec,
                line.number, line.text);
            return;
        }
    }
    add(Part::Structure, Severity::Error, "encoding",
        TOVEL_TR("Tovel", "bytes that are not UTF-8, which the header declares"), rec, line.number, line.text);
}

// Takes the lines of one record, its level 0 line first. scan calls it when the next record begins
// and once more at the end, so its first call comes with no lines. Everything later steps need is
// stored here, since the lines themselves are thrown away afterwards.
void Checker::record(std::vector<Line>& lines) {
    if (lines.empty()) return;
    const Line& head = lines.front();
    const auto rec = static_cast<int32_t>(records_.size());
    Record r;
    r.xref = head.xref, r.tag = head.tag, r.text = head.text, r.line = head.number;
    uint64_t h = 1469598103934665603ull;
    // A line end is hashed before each line, so that moving text from one line to the next changes
    // the hash although the letters stay the same.
    for (const Line& l : lines) h = fnv(l.text, fnv("\n", h));
    r.hash = h;
    if (!head.xref.empty()) r.xrefKey = xrefHash(head.xref) | 1;
    // The kinds as the program's reading numbers them: a GEDCOM 7 shared
    // note among the notes, and a note without a cross-reference none.
    int kind = -1;
    // The number is cast to RecordKind and indexes places_. Other records keep -1, get place 0,
    // and so carry no number of their own in a finding.
    if (head.code == tagCode("INDI")) kind = 0;
    if (head.code == tagCode("FAM")) kind = 1;
    if (head.code == tagCode("SOUR")) kind = 2;
    if ((head.code == tagCode("NOTE") || head.code == tagCode("SNOTE")) && !head.xref.empty()) kind = 3;
    if (kind >= 0) r.kind = static_cast<RecordKind>(kind), r.place = ++places_[kind];
    // Stored before any line is checked, because finding() reads records_[rec] for the
    // cross-reference and the hash.
    records_.push_back(r);

    // Tested before the TRLR line below sets the flag, so the trailer is not reported as standing
    // after itself. Later records then stay silent, as one finding is enough.
    if (afterTrailer_ && !afterTrailerSaid_) {
        afterTrailerSaid_ = true;
        add(Part::Structure, Severity::Error, "after-trailer",
            TOVEL_TR("Tovel", "a record after the TRLR line that ends the file"), rec, head.number, head.text);
    }
    if (head.code == tagCode("TRLR")) afterTrailer_ = trailerSeen_ = true;
    // The header is read before its own lines are checked, as the version and the character set
    // found here decide how those lines are judged.
    if (head.code == tagCode("HEAD")) {
        sawHeader_ = true;
        for (size_t i = 1; i < lines.size(); ++i) {
            const Line& l = lines[i];
            if (l.level == 1 && l.code == tagCode("CHAR")) result_.characterSet = std::string(trimmed(l.value));
            // A version right below GEDC counts at once. The VERS of the program that wrote the
            // file also stands on level 2, below SOUR, and must not be taken for it.
            if (l.level == 2 && l.code == tagCode("VERS") && i > 0 && lines[i - 1].code == tagCode("GEDC"))
                result_.version = std::string(trimmed(l.value));
            if (l.level == 2 && l.code == tagCode("VERS") && result_.version.empty()) {
                // GEDC's VERS may follow a FORM line.
                for (size_t j = i; j-- > 1;) {
                    // Goes back to the nearest line of level 1, the one this VERS belongs to, and
                    // stops there whatever it is.
                    if (lines[j].level == 1) {
                        if (lines[j].code == tagCode("GEDC")) result_.version = std::string(trimmed(l.value));
                        break;
                    }
                }
            }
        }
        if (result_.version.rfind("7", 0) == 0) version_ = k7;
        std::string set = result_.characterSet;
        for (char& c : set) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // UNICODE is checked as UTF-8 because checkBytes has already converted UTF-16 text. A file
        // of version 7 without a CHAR line counts as UTF-8 too.
        utf8_ = set == "UTF-8" || set == "UTF8" || set == "UNICODE" || (set.empty() && version_ == k7);
        ascii_ = set == "ASCII";
        // A version for the messages to name when the header gives none. version_ has been settled
        // by then.
        if (result_.version.empty()) result_.version = version_ == k7 ? "7.0" : "5.5.1";
    }
    // Each line with the lines above it, for the tag's place and the event a DATE belongs to.
    std::array<const Line*, 100> stack{};
    Person person;
    Family family;
    Event* event = nullptr;
    bool emptyFamily = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const Line* next = i + 1 < lines.size() ? &lines[i + 1] : nullptr;
        // scan lets a level rise by one at most, so the entry one level up was set by the line
        // this one belongs to. Lines below level 99 get no parent and are not put on the stack,
        // which has 100 entries.
        const Line* parent = l.level > 0 && l.level <= 99 ? stack[static_cast<size_t>(l.level - 1)] : nullptr;
        if (l.level <= 99) stack[static_cast<size_t>(l.level)] = &l;
        structureLine(l, parent, next, rec);
        encodingLine(l, next, rec);
        // Pointers are collected here and followed in links(), since a record may name one that
        // comes later in the file. @VOID@ is GEDCOM 7's pointer to nothing and is left out.
        if (i > 0 && isPointer(trimmed(l.value))) {
            const std::string_view target = pointerTarget(l.tag);
            if (!target.empty() && trimmed(l.value) != "@VOID@")
                pointers_.push_back({rec, l.tag, trimmed(l.value), l.text, l.number, l.level});
        }
        if (l.level == 1) {
            // Each line of level 1 ends the event before it, so a DATE below OCCU, say, is not
            // taken for that of the BIRT above.
            event = nullptr;
            const std::string_view v = trimmed(l.value);
            if (kind == 0) {
                Event* e = l.code == tagCode("BIRT")                                ? &person.birth
                           : l.code == tagCode("CHR") || l.code == tagCode("BAPM")  ? &person.baptism
                           : l.code == tagCode("DEAT")                              ? &person.death
                           : l.code == tagCode("BURI") || l.code == tagCode("CREM") ? &person.burial
                                                                                    : nullptr;
                // Only the first event of a kind is kept. For a second one `event` stays null, so
                // its date does not replace the first.
                if (e && !e->present) {
                    e->present = true, e->line = l.number, e->text = l.text;
                    event = e;
                }
                if (l.code == tagCode("FAMC") && isPointer(v)) person.famc.push_back({v, l.number, l.text});
                if (l.code == tagCode("FAMS") && isPointer(v)) person.fams.push_back({v, l.number, l.text});
            } else if (kind == 1) {
                if (l.code == tagCode("MARR") && !family.marriage.present) {
                    family.marriage.present = true, family.marriage.line = l.number, family.marriage.text = l.text;
                    event = &family.marriage;
                }
                // Any value will do here, a pointer or not; whether it leads anywhere is a matter
                // for the link checks.
                if ((l.code == tagCode("HUSB") || l.code == tagCode("WIFE") || l.code == tagCode("CHIL")) && !v.empty())
                    emptyFamily = false;
                if (l.code == tagCode("HUSB") && isPointer(v) && family.husband.xref.empty())
                    family.husband = {v, l.number, l.text};
                if (l.code == tagCode("WIFE") && isPointer(v) && family.wife.xref.empty())
                    family.wife = {v, l.number, l.text};
                if (l.code == tagCode("CHIL") && isPointer(v)) family.children.push_back({v, l.number, l.text});
            }
        } else if (l.level == 2 && event && l.code == tagCode("DATE") && !event->span.known) {
            bool valid = true;
            // The first DATE that can be placed wins; until then a later DATE of the same event is
            // tried. `valid` is ignored, because structureLine has already reported a bad form.
            event->span = dateSpan(l.value, valid);
            event->line = l.number, event->text = l.text;
        }
    }
    if (kind == 0) {
        person.record = rec;
        people_.push_back(std::move(person));
    } else if (kind == 1) {
        family.record = rec;
        if (emptyFamily)
            add(Part::Structure, Severity::Error, "empty-family",
                TOVEL_TR("Tovel", "a family with neither partner nor child"), rec, head.number, head.text);
        families_.push_back(std::move(family));
    }
}

// Reads a run of whole records. `number` is the count of lines before it, and the count after it
// is returned, so findings carry line numbers of the whole file. `first` asks for the header check
// and is false for a piece from the middle.
int64_t Checker::scan(std::string_view bytes, int64_t number, bool first) {
    std::vector<Line> lines;
    Line line;
    int previousLevel = -1;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        // A line ends at LF, CR LF or CR alone, and CR LF is stepped over as one end. linesIn has
        // to count ends in the same way.
        const std::string_view text = bytes.substr(at, end - at);
        at = end;
        if (at < bytes.size() && bytes[at] == '\r') {
            ++at;
            if (at < bytes.size() && bytes[at] == '\n') ++at;
        } else if (at < bytes.size()) {
            ++at;
        }
        ++number;
        // A blank line counts in the numbering but is otherwise passed over.
        if (trimmed(text).empty()) continue;
        const LineFault fault = parseLine(text, line);
        line.number = number;
        if (fault == LineFault::NoLevel) {
            add(Part::Structure, Severity::Error, "no-level",
                TOVEL_TR("Tovel", "not a GEDCOM line: it does not begin with a level"), -1, number, text);
            continue;
        }
        if (fault == LineFault::NoTag) {
            add(Part::Structure, Severity::Error, "no-tag", TOVEL_TR("Tovel", "not a GEDCOM line: it has no tag"), -1,
                number, text);
            continue;
        }
        // After a level 1 line, a level 3 is reported and read as 2. At the start previousLevel is
        // -1, so whatever comes first is brought to level 0 and a record always begins with such a
        // line.
        if (line.level > previousLevel + 1) {
            add(Part::Structure, Severity::Error, "level-jump",
                "the level jumps from " + std::to_string(previousLevel) + " to " + std::to_string(line.level), -1,
                number, text);
            // Read as one level below the line before, so one jump is said once.
            line.level = previousLevel + 1;
        }
        previousLevel = line.level;
        if (line.level == 0) {
            // A new level 0 line closes the record before it. The line itself is added after that,
            // as the head of the next one.
            record(lines);
            lines.clear();
            if (first && line.tag != "HEAD")
                add(Part::Structure, Severity::Error, "no-header",
                    TOVEL_TR("Tovel", "the file does not begin with a HEAD record"), -1, number, text);
            first = false;
        }
        lines.push_back(line);
    }
    // The last record has no level 0 line after it to close it.
    record(lines);
    return number;
}

// The lines of a piece of the file, which ends with a line's end.
int64_t linesIn(std::string_view piece) {
    // Counts each LF and each CR that no LF follows: "a\r\nb\rc\n" has two LF and one CR alone,
    // three lines. The pieces get their first line numbers from these counts, so a difference from
    // scan would shift all the findings after it.
    int64_t n = std::count(piece.begin(), piece.end(), '\n');
    for (size_t at = piece.find('\r'); at != std::string_view::npos; at = piece.find('\r', at + 1))
        n += at + 1 == piece.size() || piece[at + 1] != '\n';
    return n;
}

// Where the record that begins at `from` ends: after the line end before the
// next line "0 ...", or npos.
size_t recordEnd(std::string_view bytes, size_t from) {
    for (size_t at = from; at + 2 < bytes.size(); ++at) {
        at = bytes.find_first_of("\n\r", at);
        if (at == std::string_view::npos || at + 2 >= bytes.size()) return std::string_view::npos;
        // The answer is the offset of the '0' that begins the next record: in "0 HEAD\n0 @I1@
        // INDI" the line end is at 6 and 7 is returned. After CR LF the test fails at the CR and
        // succeeds at the LF.
        if (bytes[at + 1] == '0' && bytes[at + 2] == ' ') return at + 1;
    }
    return std::string_view::npos;
}

// A large file whose first record is its header is read in pieces that
// begin at records, each by a checker of its own on a thread of its own,
// after the header, which tells them the version and the character set.
// Their records, findings and links are then joined in file order. Returns
// false when the file is read in one pass instead.
bool Checker::inParts(std::string_view bytes, int64_t& number) {
    // Pieces need the header first, as it is read alone to tell the others how to read. A small
    // file, or one that begins in any other way, goes through in one pass.
    if (bytes.size() < piecesFrom_ || (bytes.substr(0, 7) != "0 HEAD\n" && bytes.substr(0, 7) != "0 HEAD\r"))
        return false;
    const size_t headEnd = recordEnd(bytes, 0);
    if (headEnd == std::string_view::npos) return false;
    // As many pieces as threads, one for each.
    const int pieces = std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxParts);
    std::vector<size_t> cuts = {headEnd};
    for (int k = 1; k < pieces; ++k) {
        // Aims at equal shares and moves each cut forward to the next record. Starting from the
        // last cut keeps the cuts in order; when one huge record spans several shares, the cut
        // would not advance and is left out. Too few records simply make fewer pieces.
        const size_t at = recordEnd(bytes, std::max(cuts.back(), bytes.size() * static_cast<size_t>(k) / pieces));
        if (at == std::string_view::npos) break;
        if (at > cuts.back()) cuts.push_back(at);
    }
    cuts.push_back(bytes.size());
    // This Checker reads the header itself, which sets the version and the character set copied to
    // each piece below.
    number = scan(bytes.substr(0, headEnd), 0, true);
    const size_t n = cuts.size() - 1;
    std::vector<std::unique_ptr<Checker>> parts;
    for (size_t k = 0; k < n; ++k) {
        parts.push_back(std::make_unique<Checker>(options_, todayParts_));
        Checker& c = *parts.back();
        c.version_ = version_, c.utf8_ = utf8_, c.ascii_ = ascii_;
        // The pieces need the version's text as well, since their messages name it.
        c.result_.version = result_.version, c.result_.characterSet = result_.characterSet;
    }
    std::vector<int64_t> firstLine(n + 1, 0);
    Tuning tuning;
    tuning.leastPerPart = 1;
    tovel::inParts(tuning, static_cast<int32_t>(n), [&](int32_t first, int32_t last, int32_t) {
        for (int32_t k = first; k <= last; ++k)
            firstLine[static_cast<size_t>(k)] = linesIn(bytes.substr(cuts[k - 1], cuts[k] - cuts[k - 1]));
    });
    firstLine[0] = number;
    for (size_t k = 1; k <= n; ++k) firstLine[k] += firstLine[k - 1];
    tovel::inParts(tuning, static_cast<int32_t>(n), [&](int32_t first, int32_t last, int32_t) {
        for (int32_t k = first; k <= last; ++k) {
            const size_t i = static_cast<size_t>(k - 1);
            parts[i]->scan(bytes.substr(cuts[i], cuts[i + 1] - cuts[i]), firstLine[i], false);
        }
    });
    for (const auto& part : parts)
        if (part->sawHeader_) return false;  // a second header would change how the pieces after it read
    // Each piece's records, people and families go to their places in file order at once.
    struct Base {
        // Where a piece's entries begin in the joined lists. `places` holds how many records of
        // each kind come before the piece, to be added to its own numbering.
        size_t records, pointers, people, families;
        int32_t places[4];
    };
    std::vector<Base> bases(n);
    // The first piece starts behind what the header has already put in the lists.
    Base next{records_.size(), pointers_.size(), people_.size(), families_.size(), {}};
    std::copy(std::begin(places_), std::end(places_), next.places);
    for (size_t k = 0; k < n; ++k) {
        bases[k] = next;
        const Checker& c = *parts[k];
        next.records += c.records_.size(), next.pointers += c.pointers_.size();
        next.people += c.people_.size(), next.families += c.families_.size();
        for (int i = 0; i < 4; ++i) next.places[i] += c.places_[i];
    }
    {
        // Made at once, as most of their cost is the memory's first touch.
        std::thread people([&] { people_.resize(next.people); });
        std::thread families([&] { families_.resize(next.families); });
        records_.resize(next.records);
        people.join();
        families.join();
    }
    // The totals take over as the counters, as if this Checker had numbered all the records
    // itself.
    std::copy(std::begin(next.places), std::end(next.places), places_);
    tovel::inParts(tuning, static_cast<int32_t>(n), [&](int32_t first, int32_t last, int32_t) {
        for (int32_t k = first; k <= last; ++k) {
            Checker& c = *parts[static_cast<size_t>(k - 1)];
            const Base& b = bases[static_cast<size_t>(k - 1)];
            const auto recordBase = static_cast<int32_t>(b.records);
            for (size_t i = 0; i < c.records_.size(); ++i) {
                // Each piece writes to its own range of the resized lists, so the threads do not
                // meet.
                Record& r = records_[b.records + i] = c.records_[i];
                if (r.place > 0) r.place += b.places[static_cast<int>(r.kind)];
            }
            // The pointers are given the joined record numbers here but stay in their piece, so
            // that links() can follow the pieces side by side.
            for (Pointer& p : c.pointers_) p.from += recordBase;
            for (size_t i = 0; i < c.people_.size(); ++i) {
                Person& p = people_[b.people + i] = std::move(c.people_[i]);
                p.record += recordBase;
            }
            for (size_t i = 0; i < c.families_.size(); ++i) {
                Family& f = families_[b.families + i] = std::move(c.families_[i]);
                f.record += recordBase;
            }
            // A finding's record is its place among its kind and moves like the records' own. Its
            // key needs no change, because it holds the cross-reference and hashes instead of
            // numbers: a file gives the same keys in pieces as in one pass.
            for (Finding& f : c.result_.findings)
                if (f.record > 0) f.record += b.places[static_cast<int>(f.kind)];
            // Freed here, on the piece's thread, rather than one after another.
            std::vector<Record>().swap(c.records_);
            std::vector<Person>().swap(c.people_);
            std::vector<Family>().swap(c.families_);
        }
    });
    // Merging goes piece by piece in file order on one thread, since each step depends on whether
    // a trailer has been seen before it.
    bool trailerBefore = afterTrailer_;
    for (size_t k = 0; k < n; ++k) merge(*parts[k], static_cast<int32_t>(bases[k].records), trailerBefore);
    number = firstLine[n];
    // Kept after the pieces are gone. The views in them point into the checked bytes and not into
    // the Checkers that read them.
    for (auto& part : parts) pointerPieces_.push_back(std::move(part->pointers_));
    return true;
}

// Joins a piece's findings and what it says of the whole file, once its
// records stand from recordBase on.
void Checker::merge(Checker& part, int32_t recordBase, bool& trailerBefore) {
    std::vector<Finding>& found = part.result_.findings;
    // Only the first record after the file's trailer is said to be.
    if (trailerBefore || afterTrailerSaid_) {
        // A piece cannot know of a trailer in an earlier one, so what it says on its own is
        // withdrawn here. The finding is then made for the first record of the first piece that
        // follows the trailer.
        std::erase_if(found, [](const Finding& f) { return f.rule == "after-trailer"; });
        if (!afterTrailerSaid_ && static_cast<size_t>(recordBase) < records_.size() && !part.records_.empty()) {
            afterTrailerSaid_ = true;
            const Record& r = records_[static_cast<size_t>(recordBase)];
            found.insert(found.begin(), finding(Part::Structure, Severity::Error, "after-trailer",
                                                TOVEL_TR("Tovel", "a record after the TRLR line that ends the file"),
                                                recordBase, r.line, r.text));
        }
    }
    afterTrailerSaid_ = afterTrailerSaid_ || part.afterTrailerSaid_;
    trailerBefore = trailerBefore || part.trailerSeen_;
    trailerSeen_ = trailerSeen_ || part.trailerSeen_;
    for (Finding& f : found) result_.findings.push_back(std::move(f));
    for (std::string_view tag : part.extensionOrder_) {
        // Pieces come in file order, so the first to use a tag gives the place that is shown, and
        // the later ones add their counts: 3 lines in one and 2 in another make a note on 5. The
        // record index is moved to the joined list.
        const ExtensionTag& e = part.extensions_[tag];
        ExtensionTag& into = extensions_[tag];
        if (into.count == 0) {
            into.record = e.record + recordBase, into.line = e.line, into.text = e.text;
            extensionOrder_.push_back(tag);
        }
        into.count += e.count;
    }
}

void Checker::duplicates() {
    // Both lists are filled to the end before build takes their addresses, and they stay as they
    // are while byXref_ is in use.
    hashes_.resize(records_.size());
    xrefs_.resize(records_.size());
    for (size_t i = 0; i < records_.size(); ++i) hashes_[i] = records_[i].xrefKey, xrefs_[i] = records_[i].xref;
    // The later record gets the finding, which names the line of the earlier. Pointers to the
    // shared cross-reference are resolved to the earlier one.
    for (const auto& [rec, earlier] : byXref_.build(hashes_, xrefs_)) {
        const Record& r = records_[static_cast<size_t>(rec)];
        add(Part::Links, Severity::Error, "duplicate-xref",
            "the cross-reference " + std::string(r.xref) + " is also that of the record at line " +
                std::to_string(records_[static_cast<size_t>(earlier)].line),
            rec, r.line, r.text);
    }
}

CheckResult Checker::run(std::string_view bytes) {
    // A byte order mark is no part of the first line.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF) {
        bytes.remove_prefix(3);
        // The mark itself says that the text is UTF-8, which matters until a header is read.
        utf8_ = true;
    }
    // A DOS end-of-file mark after the last line is no line of the file.
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
    int64_t number = 0;
    if (onePass_ || !inParts(bytes, number)) {
        // inParts may have read the header before it gave up. Its records and findings would then
        // be counted twice, so a fresh Checker reads everything in one pass. Without records
        // nothing has been touched, and this one can go on.
        if (!records_.empty()) {
            Checker again(options_, todayParts_);
            again.onePass_ = true;
            return again.run(bytes);
        }
        number = scan(bytes, 0, true);
    }
    const bool first = records_.empty();
    result_.lines = number;
    if (first) {
        add(Part::Structure, Severity::Error, "no-header", TOVEL_TR("Tovel", "the file holds no GEDCOM line"), -1, 0,
            {});
    } else if (!trailerSeen_) {
        // Placed on the last line, so that it sorts to the end of the structure part.
        add(Part::Structure, Severity::Error, "no-trailer", TOVEL_TR("Tovel", "the file does not end with a TRLR line"),
            -1, number, {});
    }
    for (std::string_view tag : extensionOrder_) {
        const ExtensionTag& e = extensions_[tag];
        add(Part::Structure, Severity::Note, "extension-tag",
            "the extension tag " + std::string(tag) + ", on " + std::to_string(e.count) +
                (e.count == 1 ? " line" : " lines"),
            e.record, e.line, e.text);
    }
    // The order is binding: duplicates() builds the table of cross-references, links() resolves
    // the pointers with it, and chronology() follows the family and person indexes that links()
    // leaves.
    duplicates();
    links();
    chronology();

    // Findings by part, then line; within a line in the order found.
    std::stable_sort(result_.findings.begin(), result_.findings.end(), [](const Finding& a, const Finding& b) {
        // The parts were found in different passes and partly on threads, so they are sorted at
        // the end. A finding without a line has 0 and comes first in its part.
        if (a.part != b.part) return a.part < b.part;
        return a.line < b.line;
    });
    // Counted once over the final list; the pieces keep no counts of their own to add up.
    for (const Finding& f : result_.findings) ++result_.counts[static_cast<int>(f.part)][static_cast<int>(f.severity)];
    // result_ is a member, which a plain return would copy. The Checker is of no further use after
    // this.
    return std::move(result_);
}

// Changes nothing but `out`, so the pointers of several pieces can be followed at the same time
// over the one table.
void Checker::pointerLinks(const std::vector<Pointer>& pointers, std::vector<Finding>& out) const {
    for (const Pointer& p : pointers) {
        const int32_t to = byXref_.find(p.target);
        const std::string_view want = pointerTarget(p.tag);
        if (to < 0) {
            // A NOTE or SOUR pointer that names no record is a text in some
            // files' exports, which the standard's pointer form rules out.
            add(out, Part::Links, Severity::Error, "missing-target",
                "the pointer " + std::string(p.target) + " names no record", p.from, p.line, p.text);
            continue;
        }
        const std::string_view have = records_[static_cast<size_t>(to)].tag;
        // A pointer fits a record of the expected tag. NOTE and SNOTE records are taken for one
        // another in both directions, as record() numbers them together as notes.
        const bool fits = have == want || (want == "NOTE" && have == "SNOTE") || (want == "SNOTE" && have == "NOTE");
        if (!fits)
            add(out, Part::Links, Severity::Error, "wrong-target",
                "the pointer " + std::string(p.target) + " names a " + std::string(have) + " record, not a " +
                    std::string(want),
                p.from, p.line, p.text);
    }
}

void Checker::links() {
    pointerLinks(pointers_, result_.findings);
    // One list for each piece, added in the order of the pieces after all are done, so the threads
    // do not change the order of the findings.
    std::vector<std::vector<Finding>> pointerFindings(pointerPieces_.size());
    Tuning each;
    each.leastPerPart = 1;
    tovel::inParts(each, static_cast<int32_t>(pointerPieces_.size()), [&](int32_t first, int32_t last, int32_t) {
        for (int32_t k = first; k <= last; ++k)
            pointerLinks(pointerPieces_[static_cast<size_t>(k - 1)], pointerFindings[static_cast<size_t>(k - 1)]);
    });
    for (auto& piece : pointerFindings)
        for (Finding& f : piece) result_.findings.push_back(std::move(f));
    pointerPieces_.clear();
    // The people and families by their records.
    std::vector<int32_t> personOf(records_.size(), -1), familyOf(records_.size(), -1);
    for (size_t i = 0; i < people_.size(); ++i)
        personOf[static_cast<size_t>(people_[i].record)] = static_cast<int32_t>(i);
    for (size_t i = 0; i < families_.size(); ++i)
        familyOf[static_cast<size_t>(families_[i].record)] = static_cast<int32_t>(i);
    // Goes from a cross-reference to a record and from there to a person or a family. The answer
    // is -1 when there is no record and also when it is of another kind: a HUSB that points at a
    // family finds -1 in personOf. pointerLinks reports both cases, so nothing is said here.
    auto resolve = [&](std::string_view xref, const std::vector<int32_t>& of) {
        const int32_t r = byXref_.find(xref);
        return r < 0 ? -1 : of[static_cast<size_t>(r)];
    };
    // The two passes below report nothing. They use findingsInParts just to spread the work, with
    // each thread writing to its own people or families.
    std::vector<Finding> none;
    findingsInParts(people_.size(), none, [&](size_t first, size_t last, std::vector<Finding>&) {
        for (size_t i = first; i < last; ++i) {
            Person& p = people_[i];
            // Links that do not resolve are left out, so parentFamilies and famc do not run in
            // step. Code that needs the line of a family has to search for it.
            for (const LinkLine& l : p.famc)
                if (const int32_t f = resolve(l.xref, familyOf); f >= 0) p.parentFamilies.push_back(f);
            for (const LinkLine& l : p.fams)
                if (const int32_t f = resolve(l.xref, familyOf); f >= 0) p.spouseFamilies.push_back(f);
        }
    });
    findingsInParts(families_.size(), none, [&](size_t first, size_t last, std::vector<Finding>&) {
        for (size_t i = first; i < last; ++i) {
            Family& f = families_[i];
            if (!f.husband.xref.empty()) f.husbandPerson = resolve(f.husband.xref, personOf);
            if (!f.wife.xref.empty()) f.wifePerson = resolve(f.wife.xref, personOf);
            // Here -1 is kept, so that the n-th child and its line share one index.
            for (const LinkLine& c : f.children) f.childPersons.push_back(resolve(c.xref, personOf));
        }
    });
    auto holds = [](const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    // One-way links, from the family's side and then from the person's.
    findingsInParts(families_.size(), result_.findings, [&](size_t first, size_t last, std::vector<Finding>& out) {
        for (size_t fi = first; fi < last; ++fi) {
            const Family& f = families_[fi];
            const auto family = static_cast<int32_t>(fi);
            for (size_t c = 0; c < f.children.size(); ++c) {
                // A child of -1 is passed over, because its pointer has its own finding already.
                const int32_t child = f.childPersons[c];
                if (child >= 0 && !holds(people_[static_cast<size_t>(child)].parentFamilies, family))
                    add(out, Part::Links, Severity::Error, "one-way-chil",
                        "the child " + std::string(f.children[c].xref) +
                            " does not name this family as its parents' (FAMC)",
                        f.record, f.children[c].line, f.children[c].text);
            }
            for (const auto& [partner, person] :
                 {std::pair{&f.husband, f.husbandPerson}, std::pair{&f.wife, f.wifePerson}}) {
                if (person >= 0 && !holds(people_[static_cast<size_t>(person)].spouseFamilies, family))
                    add(out, Part::Links, Severity::Error, "one-way-partner",
                        "the partner " + std::string(partner->xref) + " does not name this family as a spouse's (FAMS)",
                        f.record, partner->line, partner->text);
            }
        }
    });
    findingsInParts(people_.size(), result_.findings, [&](size_t first, size_t last, std::vector<Finding>& out) {
        for (size_t pi = first; pi < last; ++pi) {
            const Person& p = people_[pi];
            const auto person = static_cast<int32_t>(pi);
            for (size_t i = 0; i < p.parentFamilies.size(); ++i) {
                const Family& f = families_[static_cast<size_t>(p.parentFamilies[i])];
                if (!holds(f.childPersons, person)) {
                    // parentFamilies was filled from these same lines, so the search finds one and
                    // l is not null afterwards. If the family is named twice, the last line is
                    // quoted.
                    const LinkLine* l = nullptr;
                    for (const LinkLine& c : p.famc)
                        if (resolve(c.xref, familyOf) == p.parentFamilies[i]) l = &c;
                    add(out, Part::Links, Severity::Error, "one-way-famc",
                        "the family " + std::string(l->xref) + " does not name this person as a child (CHIL)", p.record,
                        l->line, l->text);
                }
            }
            for (size_t i = 0; i < p.spouseFamilies.size(); ++i) {
                const Family& f = families_[static_cast<size_t>(p.spouseFamilies[i])];
                // A person is a partner if they stand on either side; which one is not checked
                // against their sex.
                if (f.husbandPerson != person && f.wifePerson != person) {
                    const LinkLine* l = nullptr;
                    for (const LinkLine& c : p.fams)
                        if (resolve(c.xref, familyOf) == p.spouseFamilies[i]) l = &c;
                    add(out, Part::Links, Severity::Error, "one-way-fams",
                        "the family " + std::string(l->xref) + " does not name this person as a partner (HUSB or WIFE)",
                        p.record, l->line, l->text);
                }
            }
        }
    });
    // People in no family, and the trees the links make.
    std::vector<int32_t> root(people_.size());
    // Everyone starts as the root of a tree of their own; the families then join the trees. People
    // with the same root in the end belong together.
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int32_t x) {
        while (root[static_cast<size_t>(x)] != x) {
            // Points x at its grandparent on the way up, which shortens the path for later
            // searches.
            root[static_cast<size_t>(x)] = root[static_cast<size_t>(root[static_cast<size_t>(x)])];
            x = root[static_cast<size_t>(x)];
        }
        return x;
    };
    // Set from what the families name. A person whose own FAMC or FAMS is not answered by the
    // family still counts as being in no family.
    std::vector<char> linked(people_.size(), 0);
    for (const Family& f : families_) {
        int32_t first = -1;
        // The first member found stands for the family and the others are joined to their tree.
        // With husband 4, wife 7 and child 9, the roots of 7 and 9 both become 4. Missing members,
        // -1, are skipped. A lone member is marked as linked all the same.
        auto join = [&](int32_t p) {
            if (p < 0) return;
            linked[static_cast<size_t>(p)] = 1;
            if (first < 0) {
                first = p;
                return;
            }
            const int32_t a = find(first), b = find(p);
            if (a != b) root[static_cast<size_t>(b)] = a;
        };
        join(f.husbandPerson);
        join(f.wifePerson);
        for (int32_t c : f.childPersons) join(c);
    }
    std::vector<int32_t> sizes(people_.size(), 0);
    for (size_t i = 0; i < people_.size(); ++i) {
        // Counted at the root, so the other people of a tree keep 0 and are passed over when the
        // sizes are collected. A person without links is a tree of 1.
        ++sizes[static_cast<size_t>(find(static_cast<int32_t>(i)))];
        const Record& r = records_[static_cast<size_t>(people_[i].record)];
        if (!linked[i])
            add(Part::Links, Severity::Note, "no-family", TOVEL_TR("Tovel", "a person in no family"), people_[i].record,
                r.line, r.text);
    }
    for (const int32_t size : sizes)
        if (size > 0) result_.treeSizes.push_back(size);
    std::sort(result_.treeSizes.begin(), result_.treeSizes.end(), std::greater<>());
    // A single tree is the normal case and gets no note. The note lists the ten largest sizes at
    // most, while treeSizes keeps them all.
    if (result_.treeSizes.size() > 1) {
        std::string text = "the file holds " + std::to_string(result_.treeSizes.size()) +
                           " separate trees (people linked to one another); their sizes: ";
        for (size_t i = 0; i < result_.treeSizes.size() && i < 10; ++i)
            text += (i ? ", " : "") + std::to_string(result_.treeSizes[i]);
        if (result_.treeSizes.size() > 10) text += ", ...";
        add(Part::Links, Severity::Note, "trees", text, -1, 0, {});
    }
}

void Checker::chronology() {
    std::vector<int32_t> noDeath;
    findingsInParts(people_.size(), result_.findings, [&](size_t first, size_t last, std::vector<Finding>& out) {
        for (size_t i = first; i < last; ++i) personRules(people_[i], out);
    });
    for (const Person& p : people_) {
        // A death or burial line is enough to leave a person out, even without a date. A birth
        // that could not be placed does so too, as no age can be told.
        if (!p.death.present && !p.burial.present && p.birth.span.known) {
            // Measured from the latest day the birth may stand for: a birth in "1900" counts from
            // 31 DEC 1900. "AFT 1800" has no latest day, so there is no least age and the person
            // is not listed.
            const YearBounds age = yearsBetween(p.birth.span, today_);
            if (age.hasLeast && age.least > options_.noDeathAge)
                noDeath.push_back(records_[static_cast<size_t>(p.record)].place);
        }
    }
    findingsInParts(families_.size(), result_.findings, [&](size_t first, size_t last, std::vector<Finding>& out) {
        for (size_t i = first; i < last; ++i) familyRules(families_[i], out);
    });
    if (!noDeath.empty()) {
        // One finding for all these people, with their numbers in `members`. It belongs to no
        // single record and so is not made by finding().
        Finding f;
        f.part = Part::Chronology, f.severity = Severity::Note, f.rule = "no-death";
        f.message = std::to_string(noDeath.size()) + (noDeath.size() == 1 ? " person" : " people") +
                    " with no death, born more than " + std::to_string(options_.noDeathAge) + " years ago";
        f.kind = RecordKind::Individual, f.members = std::move(noDeath);
        // The message holds the number of people, so the key changes with it, and a note marked
        // quiet shows again when that number is different.
        f.key = "no-death " + hex(fnv(f.message));
        result_.findings.push_back(std::move(f));
    }
}

std::string years(int32_t n) { return std::to_string(n) + (n == 1 ? " year" : " years"); }

void Checker::personRules(const Person& p, std::vector<Finding>& out) const {
    const Span& birth = p.birth.span;
    // Speaks up only if the latest day of the event lies before the earliest of the other. A
    // baptism in "1820" may end on 31 DEC, so it is no conflict with a birth in "MAY 1820"; a
    // baptism in "1819" is.
    auto before = [&](const Event& e, const Span& than, const char* rule, const char* what) {
        if (e.span.known && than.known && e.span.hi < than.lo)
            add(out, Part::Chronology, Severity::Error, rule, what, p.record, e.line, e.text);
    };
    before(p.baptism, birth, "baptism-before-birth", TOVEL_TR("Tovel", "baptism or christening before birth"));
    before(p.death, birth, "death-before-birth", TOVEL_TR("Tovel", "death before birth"));
    before(p.burial, birth, "burial-before-birth", TOVEL_TR("Tovel", "burial before birth"));
    before(p.burial, p.death.span, "burial-before-death", TOVEL_TR("Tovel", "burial before death"));
    const YearBounds deathAge = yearsBetween(birth, p.death.span);
    // Uses the least age, so a vague date is not held against the person. Born in "1800" and dead
    // in "1905" is at least 104 years, from 31 DEC 1800 to 1 JAN 1905.
    if (deathAge.hasLeast && deathAge.least > options_.oldAge)
        add(out, Part::Chronology, Severity::Warning, "old-age",
            "died at " + years(deathAge.least) + " or more (over " + std::to_string(options_.oldAge) + ")", p.record,
            p.death.line, p.death.text);
    // Counts the FAMS links that led to a family; the others are link errors.
    if (static_cast<int32_t>(p.spouseFamilies.size()) > options_.maxSpouses)
        add(out, Part::Chronology, Severity::Warning, "many-spouses",
            std::to_string(p.spouseFamilies.size()) + " families as a partner (over " +
                std::to_string(options_.maxSpouses) + ")",
            p.record, records_[static_cast<size_t>(p.record)].line, records_[static_cast<size_t>(p.record)].text);
    // The person's index, taken from its address. The argument must therefore be an element of
    // people_ and not a copy.
    const auto self = static_cast<int32_t>(&p - people_.data());
    int64_t lastPartnerDeath = kFarPast;
    // Starts as false for someone without families, so the widowhood rule at the end does not
    // apply to them.
    bool everyPartnerDead = !p.spouseFamilies.empty();
    for (int32_t fi : p.spouseFamilies) {
        const Family& f = families_[static_cast<size_t>(fi)];
        const Span& m = f.marriage.span;
        if (m.known && birth.known && m.hi < birth.lo)
            add(out, Part::Chronology, Severity::Error, "marriage-before-birth",
                TOVEL_TR("Tovel", "married before birth"), p.record, f.marriage.line, f.marriage.text);
        if (m.known && p.death.span.known && m.lo > p.death.span.hi)
            add(out, Part::Chronology, Severity::Error, "marriage-after-death",
                TOVEL_TR("Tovel", "married after death"), p.record, f.marriage.line, f.marriage.text);
        const YearBounds age = yearsBetween(birth, m);
        if (age.hasLeast && age.least > options_.oldMarriage)
            add(out, Part::Chronology, Severity::Warning, "old-marriage",
                "married at " + years(age.least) + " or more (over " + std::to_string(options_.oldMarriage) + ")",
                p.record, f.marriage.line, f.marriage.text);
        // The most years decide here, so the person was too young by any reading: born in "1820"
        // and married in "1834" is 14 at most. A negative number means a marriage before the
        // birth, which has its own finding above.
        if (age.hasMost && age.most >= 0 && age.most < options_.youngMarriage)
            add(out, Part::Chronology, Severity::Warning, "young-marriage",
                "married at " + years(age.most) + " or less (under " + std::to_string(options_.youngMarriage) + ")",
                p.record, f.marriage.line, f.marriage.text);
        // Both dates must be given to the day. Two events in the same year alone would be no sign
        // of a date entered twice.
        if (m.exact() && birth.exact() && m.lo == birth.lo)
            add(out, Part::Chronology, Severity::Warning, "birth-equals-marriage",
                TOVEL_TR("Tovel", "born on the day of a marriage"), p.record, p.birth.line, p.birth.text);
        if (m.exact() && p.death.span.exact() && m.lo == p.death.span.lo)
            add(out, Part::Chronology, Severity::Warning, "death-equals-marriage",
                TOVEL_TR("Tovel", "died on the day of a marriage"), p.record, p.death.line, p.death.text);
        // The other side of the family, which may be -1.
        const int32_t partner = f.husbandPerson == self ? f.wifePerson : f.husbandPerson;
        const Span* partnerDeath = partner >= 0 ? &people_[static_cast<size_t>(partner)].death.span : nullptr;
        // Takes the latest day the partner may have died, which gives the shortest time alone. A
        // partner who is missing, has no placed death or one that is open, such as "AFT 1850",
        // means that the length cannot be told, and the rule is dropped for this person.
        if (partnerDeath && partnerDeath->known && !unbounded(partnerDeath->hi))
            lastPartnerDeath = std::max(lastPartnerDeath, partnerDeath->hi);
        else
            everyPartnerDead = false;
    }
    // Measured from the last partner's death to the earliest day of the person's own. If the
    // person died first, the number is negative and the rule does not apply.
    if (everyPartnerDead && p.death.span.known && !unbounded(p.death.span.lo) &&
        yearsFrom(lastPartnerDeath, p.death.span.lo) > options_.longWidowhood)
        add(out, Part::Chronology, Severity::Warning, "long-widowhood",
            "lived on more than " + years(options_.longWidowhood) + " after the last partner's death", p.record,
            p.death.line, p.death.text);
}

void Checker::familyRules(const Family& f, std::vector<Finding>& out) const {
    const Person* husband = f.husbandPerson >= 0 ? &people_[static_cast<size_t>(f.husbandPerson)] : nullptr;
    const Person* wife = f.wifePerson >= 0 ? &people_[static_cast<size_t>(f.wifePerson)] : nullptr;
    const Record& r = records_[static_cast<size_t>(f.record)];
    if (husband && wife && husband->birth.span.known && wife->birth.span.known) {
        const Span& a = husband->birth.span;
        const Span& b = wife->birth.span;
        // One of the two directions is the real gap, as it is not known who is older. For births
        // in "1800" and "1830" the least is 29 one way and -30 the other, so the gap is 29.
        // Direction does not matter to the rule, hence the larger.
        const YearBounds ab = yearsBetween(a, b), ba = yearsBetween(b, a);
        const int32_t gap = std::max(ab.hasLeast ? ab.least : 0, ba.hasLeast ? ba.least : 0);
        if (gap > options_.spouseAgeGap)
            add(out, Part::Chronology, Severity::Warning, "spouse-age-gap",
                "the partners were born " + years(gap) + " or more apart (over " +
                    std::to_string(options_.spouseAgeGap) + ")",
                f.record, r.line, r.text);
    }
    // Counts the CHIL pointers themselves, including those that lead to no person.
    if (static_cast<int32_t>(f.children.size()) > options_.maxChildren)
        add(out, Part::Chronology, Severity::Warning, "many-children",
            std::to_string(f.children.size()) + " children (over " + std::to_string(options_.maxChildren) + ")",
            f.record, r.line, r.text);
    // Pointers into people_, which is not changed while the rules run. The list holds the children
    // whose births have days, for the rules on spacing below.
    std::vector<const Person*> born;
    for (size_t c = 0; c < f.childPersons.size(); ++c) {
        if (f.childPersons[c] < 0) continue;
        const Person& child = people_[static_cast<size_t>(f.childPersons[c])];
        const Span& b = child.birth.span;
        if (!b.known) continue;
        born.push_back(&child);
        const int64_t line = f.children[c].line;
        const std::string_view text = f.children[c].text;
        // Mother and father go through the same tests with limits of their own, and a parent who
        // is missing is skipped.
        for (const auto& [parent, mother] : {std::pair{wife, true}, std::pair{husband, false}}) {
            if (!parent) continue;
            const char* who = mother ? "mother" : "father";
            const Span& death = parent->death.span;
            const int64_t allowed = mother ? 0 : options_.fatherDeathDays;
            // Compares the child's earliest day with the parent's latest. For a father the
            // allowance is added: with 280 days, a birth up to the 280th day after his death
            // passes and the 281st is reported. For a mother it is 0, so the day of her death
            // itself still passes.
            if (death.known && !unbounded(death.hi) && b.lo > death.hi + allowed)
                add(out, Part::Chronology, Severity::Error,
                    mother ? "born-after-mother-death" : "born-after-father-death",
                    std::string("born after the ") + who + "'s death", f.record, line, text);
            if (parent->birth.span.known && b.hi < parent->birth.span.lo)
                add(out, Part::Chronology, Severity::Error, "born-before-parent", std::string("born before the ") + who,
                    f.record, line, text);
            const YearBounds age = yearsBetween(parent->birth.span, b);
            const int32_t old = mother ? options_.oldMother : options_.oldFather;
            const int32_t young = mother ? options_.youngMother : options_.youngFather;
            // The least age against the upper limit and, further down, the most against the lower,
            // as for marriages. A negative age is left to born-before-parent.
            if (age.hasLeast && age.least > old)
                add(out, Part::Chronology, Severity::Warning, mother ? "old-mother" : "old-father",
                    std::string("the ") + who + " was " + years(age.least) + " or more at this birth (over " +
                        std::to_string(old) + ")",
                    f.record, line, text);
            if (age.hasMost && age.most >= 0 && age.most < young)
                add(out, Part::Chronology, Severity::Warning, mother ? "young-mother" : "young-father",
                    std::string("the ") + who + " was " + years(age.most) + " or less at this birth (under " +
                        std::to_string(young) + ")",
                    f.record, line, text);
        }
    }
    // Ordered by the earliest day each birth may have, as the file may list children in any order.
    // Children with the same day keep the order of the family's lines.
    std::stable_sort(born.begin(), born.end(),
                     [](const Person* a, const Person* b) { return a->birth.span.lo < b->birth.span.lo; });
    for (size_t i = 1; i < born.size(); ++i) {
        // Compares neighbours in that order. With births in "1820" and "1835" the least gap is 14
        // years, from 31 DEC 1820 to 1 JAN 1835.
        const YearBounds gap = yearsBetween(born[i - 1]->birth.span, born[i]->birth.span);
        if (gap.hasLeast && gap.least > options_.childSpacing)
            add(out, Part::Chronology, Severity::Warning, "children-apart",
                "born " + years(gap.least) + " or more after the child before (over " +
                    std::to_string(options_.childSpacing) + ")",
                f.record, born[i]->birth.line, born[i]->birth.text);
    }
    if (born.size() > 1) {
        // From the first child to the last in the sorted list, again by the least. The finding
        // goes to the family's own line, while the one on a gap quotes the later child's birth.
        const YearBounds span = yearsBetween(born.front()->birth.span, born.back()->birth.span);
        if (span.hasLeast && span.least > options_.childrenSpan)
            add(out, Part::Chronology, Severity::Warning, "children-span",
                "the children were born over " + years(span.least) + " or more (over " +
                    std::to_string(options_.childrenSpan) + ")",
                f.record, r.line, r.text);
    }
}

std::string utf16ToUtf8(std::string_view bytes, bool little) {
    return decodeCharacterSet(bytes, little ? "UTF-16LE" : "UTF-16BE");
}

}  // namespace

CheckResult checkBytes(std::string_view bytes, const CheckOptions& options, const DateParts& today, size_t piecesFrom) {
    // A UTF-16 file is checked as the UTF-8 text it stands for.
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
        // Tells the byte order by the mark or, without one, by the '0' that begins a GEDCOM file:
        // in UTF-16 it has a zero byte after it in little-endian order and before it in
        // big-endian.
        const bool le = (b0 == 0xFF && b1 == 0xFE) || (b0 == '0' && b1 == 0);
        const bool be = (b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '0');
        if (le || be) {
            // A mark is left out of the text. Without one the first two bytes are the '0' itself
            // and must be kept.
            std::string text = utf16ToUtf8(bytes.substr(b0 == '0' || b1 == '0' ? 0 : 2), le);
            // Made after the text and so destroyed before it: the Checker holds views into the
            // text until the run is over. The result has its own copies and may leave this block.
            Checker checker(options, today);
            checker.piecesFrom_ = piecesFrom;
            return checker.run(text);
        }
    }
    Checker checker(options, today);
    checker.piecesFrom_ = piecesFrom;
    return checker.run(bytes);
}

namespace {

struct BytesInPieces {
    // An array and not a string or a vector, which would write zeros to all of it first, on one
    // thread.
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
};

// A large regular file read in pieces on threads of their own: most of the
// time of reading it whole is the first touch of its memory, which the
// threads share. Nothing when the file is small, no regular file, or changes
// size under the read; the caller then reads it the plain way.
std::optional<BytesInPieces> readInPieces(const std::string& path) {
    // Asked first, so that a FIFO or a device is never opened twice.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) < kPiecesFrom || ec)
        return std::nullopt;
    const OpenedFile f = openRegularFile(path);
    if (f.status != OpenStatus::Opened) return std::nullopt;
    struct Closer {
        int fd;
        // Closes the descriptor on each way out of the function, early returns included.
        ~Closer() { ::close(fd); }
    } closer{f.fd};
    // The size is tested again on the open file, which may no longer be what was asked about
    // above. The upper limit, 8 GiB, is the same as checkFile gives the plain reader.
    if (f.stream || f.size < static_cast<int64_t>(kPiecesFrom) || f.size > (int64_t{8} << 30)) return std::nullopt;
    BytesInPieces out;
    out.size = static_cast<size_t>(f.size);
    // Too little memory gives null here and not an exception, and the caller falls back on the
    // plain way.
    out.bytes.reset(new (std::nothrow) char[out.size]);
    if (!out.bytes) return std::nullopt;
    constexpr size_t kPiece = size_t{8} << 20;
    std::atomic<bool> whole{true};
    Tuning tuning;
    tuning.leastPerPart = 1;
    // Rounded up, so the last piece may be short: 20 MiB makes three pieces of 8, 8 and 4 MiB.
    tovel::inParts(tuning, static_cast<int32_t>((out.size + kPiece - 1) / kPiece),
                   [&](int32_t first, int32_t last, int32_t) {
                       const size_t from = static_cast<size_t>(first - 1) * kPiece;
                       const size_t to = std::min(out.size, static_cast<size_t>(last) * kPiece);
                       for (size_t at = from; at < to;) {
                           // pread takes its offset as an argument and moves no shared position,
                           // so the threads can use one descriptor. It may give fewer bytes than
                           // asked, hence the loop.
                           const ssize_t n = ::pread(f.fd, out.bytes.get() + at, to - at, static_cast<off_t>(at));
                           if (n < 0 && errno == EINTR) continue;
                           // No more bytes before the expected end means that the file has become
                           // shorter, and an error ends the same way. The other threads finish
                           // their pieces, but the result is thrown away.
                           if (n <= 0) {
                               whole = false;
                               return;
                           }
                           at += static_cast<size_t>(n);
                       }
                   });
    char more;
    // Reads one byte past the expected end. Anything but 0 means that the file has grown, or
    // cannot be read there, and the pieces may not belong together.
    if (!whole || ::pread(f.fd, &more, 1, static_cast<off_t>(out.size)) != 0) return std::nullopt;
    return out;
}

}  // namespace

// Tries three ways in turn: the GEDCOM text inside an archive, a large file in pieces, and the
// plain reader for the rest. A file that cannot be read gives a result with `unreadable` set and
// the reason in `why`, and no findings.
CheckResult checkFile(const std::string& path, const CheckOptions& options, const DateParts& today) {
    std::string bytes;
    CheckResult failed;
    failed.unreadable = true;
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    // If the file cannot be opened the probe is null and it is no archive. The plain reader then
    // meets the same trouble and reports it.
    const bool archive = probe && isGedzip(path, probe);
    if (probe) std::fclose(probe);
    if (archive) {
        GedzipOpen z = openGedzip(path);
        if (!z.file) {
            failed.why = z.error;
            return failed;
        }
        char buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, z.file)) > 0) bytes.append(buf, n);
        std::fclose(z.file);
    } else if (const std::optional<BytesInPieces> large = readInPieces(path)) {
        // Returns from inside the branch, while `large` still holds the bytes that are being
        // checked.
        return checkBytes(std::string_view(large->bytes.get(), large->size), options, today);
    } else {
        // A file over the limit is refused as a whole; a text cut short would be reported as
        // lacking its trailer.
        FileContents contents = readRegularFile(path, size_t{8} << 30);
        if (contents.status != OpenStatus::Opened || contents.readFailed || contents.tooLarge) {
            failed.why = "The file " + path + " cannot be read.";
            return failed;
        }
        bytes = std::move(contents.bytes);
    }
    return checkBytes(bytes, options, today);
}

void dropQuiet(CheckResult& result, const std::set<std::string>& quiet) {
    if (quiet.empty()) return;
    std::erase_if(result.findings, [&](const Finding& f) { return quiet.count(f.key) != 0; });
    // The counts are set to zero and made again from what is left, so they agree with the list.
    // With no quiet keys neither has changed and the function returns early.
    for (auto& part : result.counts) std::fill(std::begin(part), std::end(part), 0);
    for (const Finding& f : result.findings) ++result.counts[static_cast<int>(f.part)][static_cast<int>(f.severity)];
}

// Writes a line on the file, a table of counts and then each part with its findings. An unreadable
// file has none of this and gives just the reason.
std::string checkText(const CheckResult& result) {
    if (result.unreadable) return result.why + "\n";
    std::string out = "GEDCOM " + result.version + ", character set " +
                      (result.characterSet.empty() ? std::string("not declared") : result.characterSet) + ", " +
                      std::to_string(result.lines) + " lines\n\n";
    char row[128];
    std::snprintf(row, sizeof row, "%-12s%8s%10s%8s\n", "", TOVEL_TR("Tovel", "Errors"), TOVEL_TR("Tovel", "Warnings"),
                  TOVEL_TR("Tovel", "Notes"));
    out += row;
    for (int p = 0; p < kPartCount; ++p) {
        // The columns are the numbers of Severity: 0 for errors, 1 for warnings and 2 for notes,
        // in the order of the headings.
        std::snprintf(row, sizeof row, "%-12s%8d%10d%8d\n", partName(static_cast<Part>(p)), result.counts[p][0],
                      result.counts[p][1], result.counts[p][2]);
        out += row;
    }
    for (int p = 0; p < kPartCount; ++p) {
        out += "\n";
        out += partName(static_cast<Part>(p));
        out += "\n";
        bool any = false;
        // The list is walked once for each part, which keeps the order by line that run() gave it.
        for (const Finding& f : result.findings) {
            if (static_cast<int>(f.part) != p) continue;
            any = true;
            out += std::string(severityName(f.severity)) + "  ";
            if (f.line > 0) out += "line " + std::to_string(f.line) + "  ";
            if (!f.xref.empty()) out += f.xref + "  ";
            out += f.message;
            if (!f.text.empty()) out += ": " + f.text;
            out += "\n";
        }
        if (!any) out += "nothing found\n";
    }
    return out;
}

namespace {

void jsonString(std::string& out, std::string_view s, std::string_view characterSet) {
    // The file's texts may be in another character set, and JSON is written in UTF-8, so the text
    // is converted before it is escaped.
    const std::string text = displayUtf8(s, characterSet);
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

}  // namespace

// Writes one object on a line for each finding, with no array around them, so a reader can take
// the output line by line. No findings give an empty text.
std::string checkJson(const CheckResult& result) {
    std::string out;
    // Indexed by RecordKind, so the order must be that in which record() numbers the kinds.
    static constexpr std::array<const char*, 4> kKinds = {"individual", "family", "source", "note"};
    for (const Finding& f : result.findings) {
        out += "{\"part\":\"";
        out += partName(f.part);
        out += "\",\"severity\":\"";
        out += severityName(f.severity);
        out += "\",\"rule\":\"" + f.rule + "\",\"line\":" + std::to_string(f.line) + ",\"record\":";
        jsonString(out, f.xref, result.characterSet);
        // Only numbered records have a kind and a place. For a finding on the header or the whole
        // file both fields are left out, as the kind would say nothing.
        if (f.record > 0) {
            out += ",\"kind\":\"";
            out += kKinds[static_cast<size_t>(f.kind)];
            out += "\",\"place\":" + std::to_string(f.record);
        }
        out += ",\"message\":";
        jsonString(out, f.message, result.characterSet);
        out += ",\"text\":";
        jsonString(out, f.text, result.characterSet);
        if (!f.members.empty()) {
            out += ",\"individuals\":[";
            for (size_t i = 0; i < f.members.size(); ++i) {
                if (i) out += ',';
                out += std::to_string(f.members[i]);
            }
            out += "]";
        }
        out += "}\n";
    }
    return out;
}

std::set<std::string> readQuietKeys(const std::string& path) {
    std::set<std::string> keys;
    const FileContents contents = readRegularFile(path, size_t{16} << 20);
    // A file that is missing or cannot be opened gives no keys, so every finding is shown. The
    // size allowed is 16 MiB.
    if (contents.status != OpenStatus::Opened) return keys;
    size_t at = 0;
    while (at < contents.bytes.size()) {
        size_t end = contents.bytes.find('\n', at);
        if (end == std::string::npos) end = contents.bytes.size();
        // Empty lines are skipped, and a last line without its line end is still read. A key is
        // the whole line, spaces included, as finding() builds it with spaces inside.
        if (end > at) keys.insert(contents.bytes.substr(at, end - at));
        at = end + 1;
    }
    return keys;
}

std::string writeQuietKeys(const std::string& path, const std::set<std::string>& keys) {
    std::string bytes;
    // A set is walked in sorted order, so the same keys give the same file each time.
    for (const std::string& k : keys) bytes += k + "\n";
    // The settings' folder is made when the settings are first saved, which
    // may be after a finding is first marked.
    std::error_code ignored;
    // An error in making the folder is not looked at, as the answer of this function is that of
    // the write that follows.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return writeFileAtomically(path, bytes);
}

}  // namespace tovel::check
