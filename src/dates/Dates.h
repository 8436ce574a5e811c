#pragma once

#include <cstdint>
#include <string>

namespace tovel {

struct DateParts {
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
};

bool dateParse(const std::string& text, int32_t& day, int32_t& month, int32_t& year);
int dateCompare(const std::string& a, const std::string& b);
int32_t yearsBetween(const std::string& a, const std::string& b);

}  // namespace tovel
