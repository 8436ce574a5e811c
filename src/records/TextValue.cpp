// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TextValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tovel {

namespace {
// Turns the loosely written numbers of a file's texts into doubles or whole numbers. A reading
// first tries plain digits directly and goes on to a slower general path when a point, an
// exponent, a gap between digits or too many digits could change the result. The whole-number
// functions round what that general reading gives, then either refuse a value out of range (32
// bits) or clamp it (64 bits). Nothing is kept between calls.
bool skippable(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

double textValue(std::string_view text) {
    // Most texts are plain whole numbers ("2", "@I12@"'s 12): read those
    // directly and leave the general rule to the slow path below.
    {
        size_t i = 0;
        while (i < text.size() && skippable(text[i])) ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
        size_t start = i;
        int64_t n = 0;
        while (i < text.size() && isDigit(text[i]) && i - start < 15) n = n * 10 + (text[i++] - '0');
        size_t digits = i - start;
        while (i < text.size() && skippable(text[i])) ++i;
        // Fifteen digits read may mean that more follow, so only up to 14 are settled here. The
        // next character counts too: "1 2" stops at the 2 and goes to the slow path, which reads
        // 12.
        if (digits > 0 && digits < 15) {
            char c = i < text.size() ? text[i] : '\0';
            if (i == text.size() || !(isDigit(c) || c == '.' || c == 'E' || c == 'e'))
                return negative ? -static_cast<double>(n) : static_cast<double>(n);
        }
    }
    // Gather the number's characters without the skippable ones, then let
    // strtod do the arithmetic so rounding matches the C library exactly.
    std::string number;
    size_t i = 0;
    // Moves i to the next character that counts and returns it without consuming it, so each
    // caller steps i itself. The unsigned cast keeps bytes from 0x80 up apart from the -1 that
    // marks the end.
    auto next = [&]() -> int {
        while (i < text.size() && skippable(text[i])) ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    int c = next();
    if (c == '+' || c == '-') {
        number.push_back(static_cast<char>(c));
        ++i;
        c = next();
    }
    bool anyDigit = false;
    while (c >= 0 && isDigit(static_cast<char>(c))) {
        number.push_back(static_cast<char>(c));
        anyDigit = true;
        ++i;
        c = next();
    }
    if (c == '.') {
        number.push_back('.');
        ++i;
        c = next();
        while (c >= 0 && isDigit(static_cast<char>(c))) {
            number.push_back(static_cast<char>(c));
            anyDigit = true;
            ++i;
            c = next();
        }
    }
    if (!anyDigit) return 0.0;
    // The exponent is gathered apart and joined only once it has a digit: "12e+" stays 12, "1 e 3"
    // gives 1000.
    if (c == 'E' || c == 'e') {
        size_t save = i;
        std::string exp = "e";
        ++i;
        c = next();
        if (c == '+' || c == '-') {
            exp.push_back(static_cast<char>(c));
            ++i;
            c = next();
        }
        bool expDigit = false;
        while (c >= 0 && isDigit(static_cast<char>(c))) {
            exp.push_back(static_cast<char>(c));
            expDigit = true;
            ++i;
            c = next();
        }
        if (expDigit)
            number += exp;
        else
            i = save;
    }
    return std::strtod(number.c_str(), nullptr);
}

std::optional<int32_t> roundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = std::nearbyint(value);  // default rounding mode: halves to even
    // Checked after rounding and before the cast, which is undefined out of range: 2147483647.4
    // still fits, 2147483647.5 rounds to 2147483648 and gives empty.
    if (r < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<int32_t> wholeTextValue(std::string_view text) { return roundToInt32(textValue(text)); }

int64_t wholeTextValue64(std::string_view text) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Plain digits, up to a character that cannot continue a number (the
    // closing "@" of a cross-reference), are read exactly.
    {
        int64_t n = 0;
        size_t i = 0;
        while (i < text.size() && i < 18 && isDigit(text[i])) n = n * 10 + (text[i++] - '0');
        const char c = i < text.size() ? text[i] : '\0';
        // Eighteen digits cannot overflow n. A 19th digit, a leading sign or a blank on either
        // side leaves the exact path for the double below.
        if (i > 0 && (i == text.size() || !(isDigit(c) || c == '.' || c == 'E' || c == 'e' || skippable(c)))) return n;
    }
    const double r = std::nearbyint(textValue(text));
    if (std::isnan(r)) return 0;
    // This bound is 2^63, as the largest int64_t has no exact double. The low end stops one above
    // the minimum, so every result can be negated.
    if (r >= 9.2233720368547758e18) return kMax;
    if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min() + 1;
    return static_cast<int64_t>(r);
}

// The result views the caller's characters; a text of blanks alone gives an empty view.
std::string_view trimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

}  // namespace tovel
