// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/Tuning.h"

namespace tovel {

struct DateParts {
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
};

// The word a date text begins with that makes it approximate or a range. The
// date then stands for its year (a range for its first year).
enum class DateQualifier { None, About, Estimated, Calculated, Before, After, Between, From, Interpreted };

// A date text as read: its parts, the word before it, and whether it gave a
// year alone (a bare number, also after a qualifier), whose day and month
// are only the defaults.
struct DateValue {
    DateParts parts;
    DateQualifier qualifier = DateQualifier::None;
    bool yearOnly = false;
};

// Empty when the text is not a date. A calendar escape (Gregorian or Julian,
// read without conversion) and a qualifier are set aside before the date.
[[nodiscard]] std::optional<DateValue> readDate(std::string_view text, const Tuning& tuning = {});

// The short mark written before the year of a qualified date ("abt.",
// "bef.", "aft."); empty for a plain one. In German "um", "vor", "nach", in
// French "vers", "av.", "apr." (lang "de", "fr"; any other code English).
const char* qualifierMark(DateQualifier q, std::string_view lang = "en");

[[nodiscard]] bool dateParse(std::string_view text, int32_t& day, int32_t& month, int32_t& year,
                             const Tuning& tuning = {});

int dateCompare(std::string_view a, std::string_view b);
// The same order on dates already read: a year alone and a date in that
// year with its day or month given are neither before nor after each other
// (-1).
int dateCompare(const DateValue& a, const DateValue& b);
int32_t yearsBetween(std::string_view a, std::string_view b);

}  // namespace tovel
