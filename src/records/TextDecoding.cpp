// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TextDecoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tovel {

namespace {

// Stands both for bytes that ANSEL leaves undefined and for code points that UTF-8 may not encode.
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 from 0x80 to 0x9F; from 0xA0 on it is Latin-1. The five bytes
// that Windows leaves unassigned keep their C1 control, as browsers read them.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Code page 437 from 0x80 to 0xFF.
constexpr char32_t kIbm437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// ANSEL from 0x80 to 0xFF, with the additions GEDCOM files use (the two
// boxes, the midline e and o, the sharp s at CF and at C7, the euro sign).
// E0 to FE are the combining diacritics.
constexpr char32_t R = kReplacement;
// Indexed by the byte minus 0x80, so ASCII must be handled before the lookup: 0xE2 is entry 98,
// U+0301.
constexpr char32_t kAnselHigh[128] = {
    R,      R,      R,      R,      R,      R,      R,      R,       // 80
    R,      R,      R,      R,      R,      0x200D, 0x200C, R,       // 88
    R,      R,      R,      R,      R,      R,      R,      R,       // 90
    R,      R,      R,      R,      R,      R,      R,      R,       // 98
    R,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, R,       // A8
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0
    0x0131, 0x00A3, 0x00F0, R,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0
    0x20AC, R,      R,      R,      R,      0x0065, 0x006F, 0x00DF,  // C8
    R,      R,      R,      R,      R,      R,      R,      R,       // D0
    R,      R,      R,      R,      R,      R,      R,      R,       // D8
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0338, 0x0337, 0x0313, R,       // F8
};

// The rows must stay sorted by base and then by mark, because compose bisects them.
struct ComposeRow {
    char32_t base;
    char32_t mark;
    char32_t composed;
};
constexpr ComposeRow kComposeTable[] = {
#include "ComposeTable.inc"
};

// The rows must stay sorted by code for the bisection in combiningClass.
struct ClassRow {
    char32_t code;
    int combiningClass;
};
constexpr ClassRow kClassTable[] = {
#include "CombiningClass.inc"
};

// A character without a row has class 0.
int combiningClass(char32_t c) {
    auto it = std::lower_bound(std::begin(kClassTable), std::end(kClassTable), c,
                               [](const ClassRow& r, char32_t v) { return r.code < v; });
    return it != std::end(kClassTable) && it->code == c ? it->combiningClass : 0;
}

// The precomposed character of base and mark, or 0 when Unicode has none.
char32_t compose(char32_t base, char32_t mark) {
    auto it = std::lower_bound(std::begin(kComposeTable), std::end(kComposeTable), std::pair{base, mark},
                               [](const ComposeRow& r, const std::pair<char32_t, char32_t>& v) {
                                   // This order must match the sorting of the table: the mark
                                   // decides only between rows of the same base.
                                   return r.base != v.first ? r.base < v.first : r.mark < v.second;
                               });
    // The bisection stops at the first row not below the pair, which may be another pair or the
    // end, so both parts are compared again.
    return it != std::end(kComposeTable) && it->base == base && it->mark == mark ? it->composed : 0;
}

// Writes a letter followed by its diacritics, composed as Unicode's canonical
// composition does: the marks in order of their combining class, each folded
// into the letter unless an earlier mark of the same class stayed separate.
void appendComposed(char32_t base, std::vector<char32_t>& marks, std::string& out) {
    // The sort must be stable: marks of one class keep the order in which they were written, and
    // that order is part of the text's meaning.
    std::stable_sort(marks.begin(), marks.end(),
                     [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
    std::vector<char32_t> left;
    for (char32_t m : marks) {
        // The marks come in rising class, so the last one left over has the highest class so far
        // and comparing with it alone is enough. Two marks of class 230, the first without a
        // composed form, both stay separate.
        bool blocked = !left.empty() && combiningClass(left.back()) >= combiningClass(m);
        char32_t c = blocked ? 0 : compose(base, m);
        // The composed character becomes the new base, so the next mark is tried against it and
        // several marks can fold into one letter.
        if (c)
            base = c;
        else
            left.push_back(m);
    }
    appendUtf8(base, out);
    for (char32_t m : left) appendUtf8(m, out);
    // The buffer belongs to the caller, which takes an empty one to mean that no diacritic is
    // waiting.
    marks.clear();
}

// Diacritics wait in marks until another byte arrives. For E2 65, U+0301 is held back, then the
// letter e is composed with it; where the table has that pair the output is C3 A9, otherwise 65 CC
// 81.
std::string decodeAnsel(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::vector<char32_t> marks;
    auto flushMarks = [&] {
        for (char32_t m : marks) appendUtf8(m, out);
        marks.clear();
    };
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (isAnselDiacritic(b)) {
            marks.push_back(kAnselHigh[b - 0x80]);
            continue;
        }
        if (marks.empty()) {
            appendUtf8(b < 0x80 ? b : kAnselHigh[b - 0x80], out);
        } else if (b < 0x20) {
            // Diacritics that end a line have no letter; they stay as they are.
            flushMarks();
            // A control byte such as a line feed must not take the marks as its letter, so they
            // are written before it.
            out.push_back(ch);
        } else {
            // A blank counts as a letter here, so a diacritic before it is written after it.
            appendComposed(b < 0x80 ? b : kAnselHigh[b - 0x80], marks, out);
        }
    }
    // Marks at the very end of the text have no letter to follow them and would be lost without
    // this.
    flushMarks();
    return out;
}

// Folds only a to z, independent of the locale; other bytes must match exactly.
bool equalsAsciiIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

void appendUtf8(char32_t c, std::string& out) {
    // Done before the length is chosen, so the branches below see only code points that UTF-8 can
    // encode.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 gives C3 A9: the upper bits are 3, the lower six 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC gives E2 82 AC, its bits split 4, 6 and 6.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

namespace {

std::string_view trimmedName(std::string_view characterSet) {
    const size_t b = characterSet.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return characterSet.substr(b, characterSet.find_last_not_of(' ') - b + 1);
}

// The names that mean one of the code pages read here. The Unicode names
// are here too: a text of such a file that is not valid UTF-8 is read as
// Windows-1252, as it always was.
struct NamedPage {
    std::string_view name;
    CodePage page;
};
constexpr NamedPage kNamedPages[] = {
    {"ANSEL", CodePage::Ansel},
    {"IBMPC", CodePage::Ibm437},
    {"IBM-PC", CodePage::Ibm437},
    {"IBM PC", CodePage::Ibm437},
    {"CP437", CodePage::Ibm437},
    {"IBM437", CodePage::Ibm437},
    {"ANSI", CodePage::Windows1252},
    {"WINDOWS-1252", CodePage::Windows1252},
    {"CP1252", CodePage::Windows1252},
    {"WINDOWS", CodePage::Windows1252},
    {"IBM WINDOWS", CodePage::Windows1252},
    {"IBM_WINDOWS", CodePage::Windows1252},
    {"ASCII", CodePage::Windows1252},
    {"UTF-8", CodePage::Windows1252},
    {"UTF8", CodePage::Windows1252},
    {"UNICODE", CodePage::Windows1252},
    {"UTF-16", CodePage::Windows1252},
};

const NamedPage* namedPage(std::string_view name) {
    for (const NamedPage& n : kNamedPages)
        if (equalsAsciiIgnoringCase(name, n.name)) return &n;
    return nullptr;
}

// The name glibc's iconv knows the character set by: the CHAR value itself
// for most (ISO-8859-2, CP1250, KOI8-R, CP850, MACINTOSH), the few that
// programs write otherwise made into the name iconv knows.
std::string iconvNameOf(std::string_view name) {
    std::string upper;
    for (char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper == "MAC" || upper == "MACROMAN" || upper == "MAC-ROMAN") return "MACINTOSH";
    if (upper.rfind("WINDOWS-", 0) == 0) return "CP" + upper.substr(8);
    if (upper.rfind("ISO8859-", 0) == 0) return "ISO-8859-" + upper.substr(8);
    return upper;
}

// One converter from a character set to UTF-8, opened once for the process.
// iconv keeps a state, so each use holds the converter's lock.
struct Converter {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    std::mutex lock;
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
};

// The converter for a CHAR value, or null when iconv does not know it.
Converter* converterFor(std::string_view name) {
    static std::mutex tableLock;
    static std::unordered_map<std::string, std::unique_ptr<Converter>> table;
    const std::lock_guard<std::mutex> guard(tableLock);
    const std::string key = iconvNameOf(name);
    auto it = table.find(key);
    if (it == table.end()) {
        auto c = std::make_unique<Converter>();
        c->cd = iconv_open("UTF-8", key.c_str());
        it = table.emplace(key, c->cd == reinterpret_cast<iconv_t>(-1) ? nullptr : std::move(c)).first;
    }
    return it->second.get();
}

// glibc writes a UCS-4 or UTF-32 value past U+10FFFF (a file of other bytes
// that says CHAR UCS-4) as the five- or six-byte form UTF-8 once had, which
// no reader of UTF-8 takes: each such character becomes one U+FFFD.
std::string validUtf8Only(std::string text) {
    if (isValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8SequenceLength(text, i);
        if (n > 0) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        appendUtf8(kReplacement, out);
        for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;) ++i;
    }
    return out;
}

// The bytes through iconv; a byte that starts no character of the set, or a
// character cut off at the end, gives U+FFFD and the conversion goes on.
std::string decodeThrough(Converter& c, std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2 + 8);
    const std::lock_guard<std::mutex> guard(c.lock);
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t r = iconv(c.cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<size_t>(to - buffer));
        if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: one byte is given up.
        appendUtf8(kReplacement, out);
        ++in;
        --inLeft;
        iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* to = buffer;
    size_t toLeft = sizeof buffer;
    iconv(c.cd, nullptr, nullptr, &to, &toLeft);
    out.append(buffer, static_cast<size_t>(to - buffer));
    return validUtf8Only(out);
}

}  // namespace

CodePage codePageOf(std::string_view characterSet) {
    const std::string_view name = trimmedName(characterSet);
    if (const NamedPage* n = namedPage(name)) return n->page;
    // Every other name: iconv's, or else read as Windows-1252.
    return CodePage::Windows1252;
}

bool isKnownCharacterSet(std::string_view characterSet) {
    const std::string_view name = trimmedName(characterSet);
    return name.empty() || namedPage(name) != nullptr || converterFor(name) != nullptr;
}

bool decodesThroughIconv(std::string_view characterSet) {
    const std::string_view name = trimmedName(characterSet);
    return !name.empty() && namedPage(name) == nullptr && converterFor(name) != nullptr;
}

char32_t byteCharacter(unsigned char byte, CodePage page) {
    // ASCII is the same in the three code pages, and the tables start at 0x80.
    if (byte < 0x80) return byte;
    switch (page) {
        case CodePage::Ansel: return kAnselHigh[byte - 0x80];
        case CodePage::Ibm437: return kIbm437High[byte - 0x80];
        case CodePage::Windows1252: break;
    }
    // From 0xA0 on the byte's value is already its code point.
    return byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

std::string decodeCodePage(std::string_view bytes, CodePage page) {
    // ANSEL cannot be read byte by byte, because a diacritic has to change places with its letter.
    if (page == CodePage::Ansel) return decodeAnsel(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 on are negative and would pass the test for ASCII.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.push_back(ch);
        else
            appendUtf8(byteCharacter(b, page), out);
    }
    return out;
}

std::string decodeCharacterSet(std::string_view bytes, std::string_view characterSet) {
    const std::string_view name = trimmedName(characterSet);
    if (!name.empty() && namedPage(name) == nullptr)
        if (Converter* c = converterFor(name)) return decodeThrough(*c, bytes);
    return decodeCodePage(bytes, codePageOf(characterSet));
}

std::string displayUtf8(std::string_view bytes, std::string_view characterSet) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    return decodeCharacterSet(bytes, characterSet);
}

// The offset must lie inside the text, since the first byte is read before the length is checked.
size_t utf8SequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so they fall through to 0, as do continuation
    // bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        // A second byte below 0x90 would encode a value under U+10000, which has a shorter form.
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below: a sequence cut off by the end of the text is not
    // well-formed.
    if (at + n > text.size()) return 0;
    // Only the second byte has a narrowed range; the later ones take the full 80 to BF.
    if (byte(1) < lo || byte(1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return n;
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8SequenceLength(text, i);
        // Zero must end the loop, which otherwise would not advance.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace tovel
