// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovel {

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// skipped, then an optional sign, digits, a decimal point with digits and an
// exponent are read up to the first other character; 0 when no digit is read.
double textValue(std::string_view text);

// Rounds to the nearest whole number, halves to even. Empty when the result
// does not fit a signed 32-bit integer (or is not a number at all).
std::optional<int32_t> roundToInt32(double value);

// The rounded textValue, or empty when it does not fit 32 bits.
[[nodiscard]] std::optional<int32_t> wholeTextValue(std::string_view text);

// The rounded textValue in 64 bits, saturating at either end: the number of
// a cross-reference, which may run to twelve digits and more. Plain digits
// are read exactly, beyond what a double holds.
int64_t wholeTextValue64(std::string_view text);

// An ASCII digit: texts of the file may hold bytes of any code page.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Trims blanks (only the blank character) at both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace tovel
