// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/Dates.h"

#include <array>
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
constexpr std::string_view kMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                            "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
// A shorter word ("MA", "JU") is ambiguous and left to the month table.
constexpr size_t kShortestMonthName = 3;

char monthLetterUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The month an English month name, or the start of one of three letters or
// more, names in any case ("Sept", "june", "DECEMBER"); 0 for anything else.
int32_t monthByName(std::string_view word) {
    if (word.size() < kShortestMonthName) return 0;
    for (size_t m = 0; m < std::size(kMonthNames); ++m) {
        const std::string_view name = kMonthNames[m];
        if (word.size() > name.size()) continue;
        bool same = true;
        for (size_t k = 0; k < word.size() && same; ++k) same = monthLetterUpper(word[k]) == name[k];
        if (same) return static_cast<int32_t>(m) + 1;
    }
    return 0;
}

// A month written as its number, 1 to 12 ("06"); 0 for anything else.
int32_t monthByNumber(std::string_view word) {
    if (word.empty() || word.size() > 2) return 0;
    int32_t n = 0;
    for (char c : word) {
        if (!isDigit(c)) return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? n : 0;
}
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

bool parseDayFirst(std::string_view text, int32_t& day, int32_t& month, int32_t& year, bool namedMonths) {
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
    // Between a day and a year the word is a month: by its name or number,
    // or else by the month table (which takes what it does not know as January).
    const std::string_view word = text.substr(p1, p2 - p1 - 1);
    month = namedMonths && p1 > 0 ? monthByName(word) : 0;
    if (month == 0 && namedMonths && p1 > 0) month = monthByNumber(word);
    if (month == 0) month = monthNumber(word, charModeOf(text));
    std::optional<int32_t> y = wholeTextValue(text.substr(p2));
    if (!y) return false;
    year = *y;
    return year >= kSmallestDatedYear;
}

bool parseMonthFirst(std::string_view text, int32_t& month, int32_t& year, bool namedMonths) {
    size_t letters = 0;
    if (namedMonths)
        while (letters < text.size() && monthLetterUpper(text[letters]) >= 'A' &&
               monthLetterUpper(text[letters]) <= 'Z')
            ++letters;
    if (const int32_t named = monthByName(text.substr(0, letters))) {
        std::optional<int32_t> y = wholeTextValue(text.substr(letters));
        if (!y) return false;
        month = named;
        year = *y;
        return year >= kSmallestDatedYear;
    }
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

// Three letters as one number, so that a word is compared with the twelve
// abbreviations without a call per comparison.
constexpr uint32_t threeLetters(char a, char b, char c) {
    return static_cast<uint32_t>(static_cast<unsigned char>(a)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b)) << 8 | static_cast<unsigned char>(c);
}
// The month table's twelve words, as such numbers.
constexpr std::array<uint32_t, 12> kMonthAbbreviations = [] {
    std::array<uint32_t, 12> words{};
    for (size_t m = 0; m < words.size(); ++m)
        words[m] = threeLetters(kMonthTable[3 * m], kMonthTable[3 * m + 1], kMonthTable[3 * m + 2]);
    return words;
}();

// The month of one of the twelve capital abbreviations; 0 for anything else.
// Both the names and the month table read each of them as its month.
int32_t abbreviatedMonth(std::string_view word) {
    if (word.size() != 3) return 0;
    const uint32_t key = threeLetters(word[0], word[1], word[2]);
    for (size_t m = 0; m < std::size(kMonthAbbreviations); ++m)
        if (key == kMonthAbbreviations[m]) return static_cast<int32_t>(m) + 1;
    return 0;
}

// A run of ASCII digits read as a number; false for anything else.
bool plainDigits(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The forms nearly every file writes, read without the general reading's
// searches, casing and number parsing: a year of three or four digits alone,
// a capital month abbreviation and such a year, or a day of one or two
// digits before them, each part one blank from the next. The parts are set
// as the general reading sets them. Empty for any other text.
std::optional<bool> commonForm(std::string_view text, DateValue& v) {
    const size_t n = text.size();
    if (n < 3 || n > 11) return std::nullopt;
    int32_t year = 0;
    if (n <= 4) {
        if (!plainDigits(text, year)) return std::nullopt;
        v.parts = {15, 6, year};
        v.yearOnly = true;
        return true;
    }
    size_t month = 0;  // where the month word starts
    int32_t day = 0;
    if (isDigit(text[0])) {
        month = text[1] == ' ' ? 2 : text[2] == ' ' ? 3 : 0;
        if (month == 0 || !plainDigits(text.substr(0, month - 1), day)) return std::nullopt;
    }
    const size_t yearAt = month + 4;
    if (yearAt + 3 > n || yearAt + 4 < n || text[yearAt - 1] != ' ') return std::nullopt;
    const int32_t m = abbreviatedMonth(text.substr(month, 3));
    if (m == 0 || !plainDigits(text.substr(yearAt), year)) return std::nullopt;
    if (month > 0) v.parts.day = day;
    v.parts.month = m;
    v.parts.year = year;
    return year >= kSmallestDatedYear;
}

// A date in one of the three written forms, without qualifier or escape.
// The parts not written on a path stay 0. With namedMonths a month name of
// any length and a month number are read as their month; without, the
// month table alone decides, as the find window's questions read dates.
bool parsePlain(std::string_view text, DateValue& v, bool namedMonths, const Tuning& tuning) {
    if (tuning.dateShortPath)
        if (const std::optional<bool> common = commonForm(text, v)) return *common;
    if (text.empty()) return false;
    if (readsAsNumber(text)) {
        std::optional<int32_t> y = wholeTextValue(text);
        if (!y) return false;
        v.parts = {15, 6, *y};
        v.yearOnly = true;
        return true;
    }
    if (isDigit(text[0])) return parseDayFirst(text, v.parts.day, v.parts.month, v.parts.year, namedMonths);
    return parseMonthFirst(text, v.parts.month, v.parts.year, namedMonths);
}

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() <= word.size() || text[word.size()] != ' ') return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (monthLetterUpper(text[k]) != word[k]) return false;
    return true;
}

// The text before the first " WORD " (any case), or all of it.
std::string_view before(std::string_view text, std::string_view word) {
    for (size_t k = 0; k + word.size() + 2 <= text.size(); ++k)
        if (text[k] == ' ' && startsWithWord(text.substr(k + 1), word)) return text.substr(0, k);
    return text;
}

// Sets aside a leading calendar escape. False for a calendar whose months
// and years are not ours to read as they stand.
bool withoutEscape(std::string_view& text) {
    if (text.substr(0, 3) != "@#D") return true;
    const size_t end = text.find('@', 3);
    if (end == std::string_view::npos) return false;
    const std::string_view calendar = text.substr(3, end - 3);
    if (calendar != "GREGORIAN" && calendar != "JULIAN") return false;
    text = trimBlanks(text.substr(end + 1));
    return true;
}

struct QualifierWord {
    std::string_view word;
    DateQualifier qualifier;
    bool abbreviated = false;  // may be written with a full stop ("ABT.", "bef.")
};
constexpr QualifierWord kQualifiers[] = {
    {"ABT", DateQualifier::About, true},
    {"EST", DateQualifier::Estimated, true},
    {"CAL", DateQualifier::Calculated, true},
    {"BEF", DateQualifier::Before, true},
    {"AFT", DateQualifier::After, true},
    {"BET", DateQualifier::Between},
    {"FROM", DateQualifier::From},
    {"INT", DateQualifier::Interpreted},
};

// The length of the qualifier and the blank after it at the start of text,
// or 0: "ABT 1850", and for the abbreviations also "ABT. 1850" and
// "abt.1850", as programs write them.
size_t qualifierLength(std::string_view text, const QualifierWord& q) {
    if (startsWithWord(text, q.word)) return q.word.size() + 1;
    if (!q.abbreviated || text.size() <= q.word.size() + 1 || text[q.word.size()] != '.') return 0;
    for (size_t k = 0; k < q.word.size(); ++k)
        if (monthLetterUpper(text[k]) != q.word[k]) return 0;
    return q.word.size() + 1;
}

// A text that starts with a qualifier word and a blank is never a plain
// date: no month name starts as one does, the month table holds none of
// their first three letters, and a letter is no number.
bool startsWithQualifier(std::string_view text) {
    // Every qualifier starts with a letter; most dates start with a digit.
    if (text.empty() || isDigit(text[0])) return false;
    for (const QualifierWord& q : kQualifiers)
        if (qualifierLength(text, q) != 0) return true;
    return false;
}

// A year before the Common Era ("44 BC", "B.C.", "BCE"): no age or order
// can be taken from it.
bool beforeCommonEra(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return false;
    const char last = monthLetterUpper(text.back());
    if (last != 'C' && last != 'E' && last != '.') return false;
    std::string era;
    size_t k = text.size();
    while (k > 0 && text[k - 1] != ' ' && !isDigit(text[k - 1])) --k;
    for (char c : text.substr(k))
        if (c != '.') era += monthLetterUpper(c);
    return k > 0 && (era == "BC" || era == "BCE");
}

// A dual year as written for the months before the new year moved to
// January ("1725/26", "1699/00"): the slash and the later year's last digits
// after a year, at the end of the text or before a blank. Gives where the
// slash stands and the later year's digits.
struct DualYear {
    size_t slash = std::string_view::npos;
    size_t length = 0;  // the slash and its digits
    int32_t digits = 0, modulus = 1;
};
DualYear dualYear(std::string_view text) {
    DualYear d;
    if (text.size() < 4) return d;
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || !isDigit(text[slash - 1])) return d;
    size_t end = slash + 1;
    while (end < text.size() && end - slash <= 4 && isDigit(text[end])) {
        d.digits = d.digits * 10 + (text[end] - '0');
        d.modulus *= 10;
        ++end;
    }
    if (end == slash + 1 || end - slash > 3 || (end < text.size() && text[end] != ' ')) return d;
    d.slash = slash;
    d.length = end - slash;
    return d;
}

}  // namespace

static std::optional<DateValue> readWritten(std::string_view text, const Tuning& tuning);

std::optional<DateValue> readDate(std::string_view text, const Tuning& tuning) {
    const DualYear dual = dualYear(text);
    if (dual.slash == std::string_view::npos) {
        if (beforeCommonEra(text)) return std::nullopt;
        return readWritten(text, tuning);
    }
    std::string single(text.substr(0, dual.slash));
    single += text.substr(dual.slash + dual.length);
    if (beforeCommonEra(single)) return std::nullopt;
    std::optional<DateValue> v = readWritten(single, tuning);
    // The later of the two years is the year as counted today.
    if (v && v->parts.year >= 0 && v->parts.year < INT32_MAX - dual.modulus) {
        int32_t& year = v->parts.year;
        const int32_t later = year - year % dual.modulus + dual.digits;
        if (later == year + 1 || later + dual.modulus == year + 1) year += 1;
    }
    return v;
}

// A date as the file writes it, without a dual year.
static std::optional<DateValue> readWritten(std::string_view text, const Tuning& tuning) {
    DateValue v;
    std::string_view rest = text;
    // A plain text is read as it stands, so no form known before changes.
    if (!(tuning.dateShortPath && startsWithQualifier(text)) && parsePlain(rest, v, true, tuning)) return v;
    rest = trimBlanks(rest);
    const std::string_view plain = rest;
    if (!withoutEscape(rest)) return std::nullopt;
    bool setAside = rest.size() != plain.size();
    for (const QualifierWord& q : kQualifiers) {
        const size_t length = qualifierLength(rest, q);
        if (length == 0) continue;
        v.qualifier = q.qualifier;
        rest = trimBlanks(rest.substr(length));
        if (q.qualifier == DateQualifier::Between) rest = before(rest, "AND");
        if (q.qualifier == DateQualifier::From) rest = before(rest, "TO");
        if (q.qualifier == DateQualifier::Interpreted) rest = rest.substr(0, rest.find('('));
        rest = trimBlanks(rest);
        if (!withoutEscape(rest)) return std::nullopt;
        setAside = true;
        break;
    }
    if (!setAside) return std::nullopt;
    v = DateValue{{}, v.qualifier, false};
    if (!parsePlain(rest, v, true, tuning)) return std::nullopt;
    return v;
}

const char* qualifierMark(DateQualifier q, std::string_view lang) {
    // Before, after, about: the short words each language's genealogists write.
    const char* const* marks = nullptr;
    static const char* const kEnglish[] = {"bef.", "aft.", "abt."};
    static const char* const kGerman[] = {"vor", "nach", "um"};
    static const char* const kFrench[] = {"av.", "apr.", "vers"};
    marks = lang == "de" ? kGerman : lang == "fr" ? kFrench : kEnglish;
    switch (q) {
        case DateQualifier::None: return "";
        case DateQualifier::Before: return marks[0];
        case DateQualifier::After: return marks[1];
        default: return marks[2];
    }
}

bool dateParse(std::string_view text, int32_t& day, int32_t& month, int32_t& year, const Tuning& tuning) {
    DateValue v;
    if (!parsePlain(text, v, false, tuning)) return false;
    // A month-first date has no day: the caller's stays.
    if (v.parts.day != 0 || v.yearOnly || (!text.empty() && isDigit(text[0]))) day = v.parts.day;
    month = v.parts.month;
    year = v.parts.year;
    return true;
}

int dateCompare(const DateValue& a, const DateValue& b) {
    const DateParts& pa = a.parts;
    const DateParts& pb = b.parts;
    auto order = [](int32_t x, int32_t y) { return x < y ? 0 : (x > y ? 2 : 1); };
    if (pa.year != pb.year) return order(pa.year, pb.year);
    if (a.yearOnly != b.yearOnly) return -1;
    if (pa.month != pb.month) return order(pa.month, pb.month);
    return order(pa.day, pb.day);
}

int dateCompare(std::string_view a, std::string_view b) {
    DateParts pa, pb;
    if (!dateParse(a, pa.day, pa.month, pa.year)) return -1;
    if (!dateParse(b, pb.day, pb.month, pb.year)) return -1;
    auto order = [](int32_t x, int32_t y) { return x < y ? 0 : (x > y ? 2 : 1); };
    if (pa.year != pb.year) return order(pa.year, pb.year);
    if (pa.month != pb.month) return order(pa.month, pb.month);
    return order(pa.day, pb.day);
}

int32_t yearsBetween(std::string_view a, std::string_view b) {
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
