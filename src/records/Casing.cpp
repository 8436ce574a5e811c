// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Casing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "records/TextDecoding.h"

namespace tovel {

namespace {

// Changes and compares the case of texts held as UTF-8 or in a character set read byte by byte.
// charModeOf() picks a mode from the text and its set, and that mode steers the casing and
// counting calls: UTF-8 is decoded and mapped by code through one sorted table, the other modes
// map single bytes through tables derived from it, or ASCII letters alone. The comparisons that
// take a character set work without a mode: they bring both texts into display form first and fold
// that as UTF-8.
struct CaseRow {
    char32_t code;
    char32_t upper;
    char32_t lower;
};

// The rows must stand in ascending order of code, since findRow() searches by halves.
constexpr CaseRow kCaseTable[] = {
#include "CaseTable.inc"
};

const CaseRow* findRow(char32_t c) {
    auto it = std::lower_bound(std::begin(kCaseTable), std::end(kCaseTable), c,
                               [](const CaseRow& r, char32_t v) { return r.code < v; });
    // lower_bound stops at the first code not below c, which may be a different one. Null means
    // the character has no row, and callers keep it unchanged.
    return it != std::end(kCaseTable) && it->code == c ? it : nullptr;
}

char32_t upperOf(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    const CaseRow* r = findRow(c);
    return r ? r->upper : c;
}

char32_t lowerOf(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    const CaseRow* r = findRow(c);
    return r ? r->lower : c;
}

// Going through upper case first brings together small letters that share a capital, as the Greek
// sigma and final sigma do, where lower case alone would keep them apart.
char32_t foldOf(char32_t c) { return lowerOf(upperOf(c)); }

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Decodes the valid sequence at text[at]; len receives its length.
char32_t decodeAt(std::string_view text, size_t at, size_t& len) {
    // Through unsigned char, because a plain char may be signed and a byte above 0x7F would then
    // turn into a huge code.
    auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + k])); };
    len = utf8SequenceLength(text, at);
    switch (len) {
        case 1: return b(0);
        // The bytes C3 A9 give 3 << 6 = 192 plus 0x29 = 41, so 233, which is U+00E9.
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: len = 1; return b(0);  // not reached for valid texts; steps on safely
    }
}

// Upper and lower case of every byte of a code page, within the code page: a
// byte changes only when the character of its other case is in the same page.
struct ByteCases {
    std::array<unsigned char, 256> upper{}, lower{};
};

template <typename CharacterOf>
ByteCases makeByteCases(CharacterOf characterOf) {
    ByteCases t;
    // Looks for the byte that stands for c in this page, the lowest if there are several, and
    // falls back to the given byte when the page lacks it.
    auto byteOf = [&characterOf](char32_t c, unsigned char fallback) {
        for (int b = 0; b < 256; ++b)
            if (characterOf(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
        return fallback;
    };
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t c = characterOf(byte);
        // A character without another case keeps its own byte without a search. The search would
        // merge bytes that stand for the same character, such as several undefined ones, into the
        // lowest of them.
        t.upper[byte] = upperOf(c) == c ? byte : byteOf(upperOf(c), byte);
        t.lower[byte] = lowerOf(c) == c ? byte : byteOf(lowerOf(c), byte);
    }
    return t;
}

ByteCases makeByteCases(CodePage page) {
    return makeByteCases([page](unsigned char b) { return byteCharacter(b, page); });
}

// The tables of a character set read through iconv, made once a set; null
// for one whose characters are not all one byte long, which cases ASCII only.
const ByteCases* namedByteCases(std::string_view characterSet) {
    // The lock is held while a table is built, so two threads do not build the same one. Entries
    // stay for the life of the program and the tables live on the heap, so a returned pointer
    // remains good when the map grows. A null result is kept too and not worked out again.
    static std::mutex lock;
    static std::unordered_map<std::string, std::unique_ptr<ByteCases>> tables;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = tables.find(std::string(characterSet));
    if (it != tables.end()) return it->second.get();
    // A one-byte set leaves a few bytes undefined; in a set of longer
    // characters most high bytes start one and are nothing alone.
    constexpr int kMostUndefined = 16;
    std::array<char32_t, 256> characters{};
    bool singleBytes = true;
    int undefined = 0;
    for (int b = 0; b < 256 && singleBytes; ++b) {
        const char byte = static_cast<char>(b);
        const std::string utf8 = decodeCharacterSet(std::string_view(&byte, 1), characterSet);
        size_t len = 0;
        char32_t& c = characters[static_cast<size_t>(b)];
        c = utf8.empty() ? 0 : decodeAt(utf8, 0, len);
        undefined += c == 0xFFFD;
        // Each byte, decoded alone, must give exactly one character. Up to 15 bytes may come out
        // as U+FFFD; the sixteenth rules the set out and ends the loop.
        singleBytes = !utf8.empty() && len == utf8.size() && undefined < kMostUndefined;
    }
    auto table =
        singleBytes
            ? std::make_unique<ByteCases>(makeByteCases([&characters](unsigned char b) { return characters[b]; }))
            : nullptr;
    return tables.emplace(std::string(characterSet), std::move(table)).first->second.get();
}

// The character set of the last text given a Named mode: each thread
// cases the texts of one file at a time.
thread_local const ByteCases* tNamedCases = nullptr;

// The code page tables; null for Bytes, which cases ASCII only.
const ByteCases* byteCases(CharMode mode) {
    static const ByteCases windows1252 = makeByteCases(CodePage::Windows1252);
    static const ByteCases ibm437 = makeByteCases(CodePage::Ibm437);
    static const ByteCases ansel = makeByteCases(CodePage::Ansel);
    switch (mode) {
        case CharMode::Windows1252: return &windows1252;
        case CharMode::Ibm437: return &ibm437;
        case CharMode::Ansel: return &ansel;
        // The mode does not say which set is meant: the table is the one that charModeOf() last
        // looked up on this thread, so that call has to come first, on the same thread.
        case CharMode::Named: return tNamedCases;
        default: return nullptr;
    }
}

char byteUpper(char c, const ByteCases* t) {
    return t ? static_cast<char>(t->upper[static_cast<unsigned char>(c)]) : asciiUpper(c);
}
char byteLower(char c, const ByteCases* t) {
    return t ? static_cast<char>(t->lower[static_cast<unsigned char>(c)]) : asciiLower(c);
}
char byteFold(char c, const ByteCases* t) { return byteLower(byteUpper(c, t), t); }

// The byte modes keep the length of the text. In UTF-8 mode ASCII bytes skip the decoding, and
// other characters are decoded, mapped and encoded anew, so the result can be longer or shorter
// than the text.
template <typename MapCode, typename MapByte>
std::string mapText(std::string_view text, CharMode mode, MapCode mapCode, MapByte mapByte) {
    std::string out;
    out.reserve(text.size());
    if (mode != CharMode::Utf8) {
        const ByteCases* t = byteCases(mode);
        for (char c : text) out.push_back(mapByte(c, t));
        return out;
    }
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out.push_back(mapByte(text[i], nullptr));
            ++i;
            continue;
        }
        size_t len = 0;
        char32_t c = decodeAt(text, i, len);
        appendUtf8(mapCode(c), out);
        i += len;
    }
    return out;
}

}  // namespace

CharMode charModeOf(std::string_view text) { return isValidUtf8(text) ? CharMode::Utf8 : CharMode::Bytes; }

CharMode charModeOf(std::string_view text, std::string_view characterSet) {
    // Valid UTF-8 wins over the named set, and plain ASCII text is valid UTF-8 as well.
    if (isValidUtf8(text)) return CharMode::Utf8;
    if (decodesThroughIconv(characterSet)) {
        tNamedCases = namedByteCases(characterSet);
        return tNamedCases ? CharMode::Named : CharMode::Bytes;
    }
    switch (codePageOf(characterSet)) {
        case CodePage::Ansel: return CharMode::Ansel;
        case CodePage::Ibm437: return CharMode::Ibm437;
        case CodePage::Windows1252: break;
    }
    return CharMode::Windows1252;
}

std::string upperCase(std::string_view text, CharMode mode) { return mapText(text, mode, upperOf, byteUpper); }

std::string lowerCase(std::string_view text, CharMode mode) { return mapText(text, mode, lowerOf, byteLower); }

std::string foldCase(std::string_view text, CharMode mode) { return mapText(text, mode, foldOf, byteFold); }

size_t charLength(std::string_view text, size_t at, CharMode mode) {
    if (at >= text.size()) return 0;
    if (mode == CharMode::Ansel) {
        // ANSEL diacritics stand before their letter and count with it: two diacritics and a
        // letter make one character of length 3. Diacritics at the end of the text with no letter
        // after them form one character of their own.
        size_t end = at;
        while (end < text.size() && isAnselDiacritic(static_cast<unsigned char>(text[end]))) ++end;
        return end < text.size() ? end - at + 1 : end - at;
    }
    if (mode != CharMode::Utf8) return 1;
    size_t n = utf8SequenceLength(text, at);
    // At least 1 even for a malformed byte, so that loops stepping by this length get to the end.
    return n == 0 ? 1 : n;
}

size_t charCount(std::string_view text, CharMode mode) {
    if (mode != CharMode::Utf8 && mode != CharMode::Ansel) return text.size();
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += charLength(text, i, mode)) ++count;
    return count;
}

std::string_view firstChar(std::string_view text, CharMode mode) { return text.substr(0, charLength(text, 0, mode)); }

std::string_view afterFirstChar(std::string_view text, CharMode mode) { return text.substr(charLength(text, 0, mode)); }

std::string_view withoutFirstAndLast(std::string_view text, CharMode mode) {
    std::string_view rest = afterFirstChar(text, mode);
    if (rest.empty()) return {};
    size_t last = rest.size() - 1;
    // last must become the start of the last character. UTF-8 can step back over its continuation
    // bytes: in C3 A9 C3 B1 it goes from 3 to 2, leaving C3 A9. ANSEL is walked from the front, as
    // its diacritics lead.
    if (mode == CharMode::Utf8)
        while (last > 0 && (static_cast<unsigned char>(rest[last]) & 0xC0) == 0x80) --last;
    if (mode == CharMode::Ansel)
        for (size_t i = 0; i < rest.size(); i += charLength(rest, i, mode)) last = i;
    return rest.substr(0, last);
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    // One mode for both texts, so that they are folded by the same rule; if either is not UTF-8,
    // only ASCII letters are folded.
    CharMode mode = isValidUtf8(a) && isValidUtf8(b) ? CharMode::Utf8 : CharMode::Bytes;
    return foldCase(a, mode).compare(foldCase(b, mode));
}

size_t findIgnoreCase(std::string_view text, std::string_view word, size_t from) {
    if (from > text.size()) return std::string_view::npos;
    CharMode mode = isValidUtf8(text) && isValidUtf8(word) ? CharMode::Utf8 : CharMode::Bytes;
    // A start in the middle of a character moves on to the next one.
    if (mode == CharMode::Utf8)
        while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
    if (word.empty()) return from;
    // Simple mappings fold one character to one character, so the two texts
    // can be walked side by side, character against character.
    auto foldedAt = [mode](std::string_view s, size_t at, size_t& len) -> char32_t {
        if (mode != CharMode::Utf8) {
            len = 1;
            return static_cast<unsigned char>(asciiLower(s[at]));
        }
        return foldOf(decodeAt(s, at, len));
    };
    for (size_t start = from; start < text.size(); start += charLength(text, start, mode)) {
        size_t t = start, w = 0;
        while (w < word.size() && t < text.size()) {
            size_t tl = 0, wl = 0;
            if (foldedAt(text, t, tl) != foldedAt(word, w, wl)) break;
            t += tl;
            w += wl;
        }
        // The result is a byte offset into text. The match there may take more or fewer bytes than
        // word, where two cases of a letter differ in encoded length.
        if (w == word.size()) return start;
    }
    return std::string_view::npos;
}

// Folding comes after the conversion, so letters outside ASCII are cased in stored texts that are
// not UTF-8 too.
std::string comparisonForm(std::string_view text, std::string_view characterSet, bool ignoreCase) {
    std::string shown = displayUtf8(text, characterSet);
    return ignoreCase ? foldCase(shown, CharMode::Utf8) : shown;
}

bool containsText(std::string_view text, std::string_view word, std::string_view characterSet, bool ignoreCase) {
    // A word whose form is empty is found in any text.
    return comparisonForm(text, characterSet, ignoreCase).find(comparisonForm(word, characterSet, ignoreCase)) !=
           std::string::npos;
}

int compareIgnoreCase(std::string_view a, std::string_view b, std::string_view characterSet) {
    // Orders by the bytes of the folded UTF-8 forms, not by the alphabet of a language.
    return comparisonForm(a, characterSet, true).compare(comparisonForm(b, characterSet, true));
}

}  // namespace tovel
