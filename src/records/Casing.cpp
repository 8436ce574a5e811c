#include "records/Casing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tovel {

namespace {

struct CaseRow {
    char32_t code;
    char32_t upper;
    char32_t lower;
};

constexpr CaseRow kCaseTable[] = {
#include "CaseTable.inc"
};

const CaseRow* findRow(char32_t c) {
    auto it = std::lower_bound(std::begin(kCaseTable), std::end(kCaseTable), c,
                               [](const CaseRow& r, char32_t v) { return r.code < v; });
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

char32_t foldOf(char32_t c) { return lowerOf(upperOf(c)); }

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the well-formed sequence at text[at], or 0 when it is not one.
size_t sequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + n > text.size()) return 0;
    if (byte(1) < lo || byte(1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return n;
}

// Decodes the valid sequence at text[at]; len receives its length.
char32_t decodeAt(std::string_view text, size_t at, size_t& len) {
    auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + k])); };
    len = sequenceLength(text, at);
    switch (len) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: len = 1; return b(0);  // not reached for valid texts; steps on safely
    }
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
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

template <typename MapCode, typename MapByte>
std::string mapText(std::string_view text, CharMode mode, MapCode mapCode, MapByte mapByte) {
    std::string out;
    out.reserve(text.size());
    if (mode == CharMode::Bytes) {
        for (char c : text) out.push_back(mapByte(c));
        return out;
    }
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out.push_back(mapByte(text[i]));
            ++i;
            continue;
        }
        size_t len = 0;
        char32_t c = decodeAt(text, i, len);
        encode(mapCode(c), out);
        i += len;
    }
    return out;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

CharMode charModeOf(std::string_view text) { return isValidUtf8(text) ? CharMode::Utf8 : CharMode::Bytes; }

std::string upperCase(std::string_view text, CharMode mode) { return mapText(text, mode, upperOf, asciiUpper); }

std::string lowerCase(std::string_view text, CharMode mode) { return mapText(text, mode, lowerOf, asciiLower); }

std::string foldCase(std::string_view text, CharMode mode) { return mapText(text, mode, foldOf, asciiLower); }

size_t charLength(std::string_view text, size_t at, CharMode mode) {
    if (at >= text.size()) return 0;
    if (mode == CharMode::Bytes) return 1;
    size_t n = sequenceLength(text, at);
    return n == 0 ? 1 : n;
}

size_t charCount(std::string_view text, CharMode mode) {
    if (mode == CharMode::Bytes) return text.size();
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
    if (mode == CharMode::Utf8)
        while (last > 0 && (static_cast<unsigned char>(rest[last]) & 0xC0) == 0x80) --last;
    return rest.substr(0, last);
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    CharMode mode = isValidUtf8(a) && isValidUtf8(b) ? CharMode::Utf8 : CharMode::Bytes;
    return foldCase(a, mode).compare(foldCase(b, mode));
}

size_t findIgnoreCase(std::string_view text, std::string_view word, size_t from) {
    if (from > text.size()) return std::string_view::npos;
    CharMode mode = isValidUtf8(text) && isValidUtf8(word) ? CharMode::Utf8 : CharMode::Bytes;
    if (mode == CharMode::Utf8)
        while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
    if (word.empty()) return from;
    // Simple mappings fold one character to one character, so the two texts
    // can be walked side by side, character against character.
    auto foldedAt = [mode](std::string_view s, size_t at, size_t& len) -> char32_t {
        if (mode == CharMode::Bytes) {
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
        if (w == word.size()) return start;
    }
    return std::string_view::npos;
}

}  // namespace tovel
