// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Tovel1.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tovel {

// Turns the system clock or an environment text into DateParts, undoing the offsets of std::tm,
// whose months count from 0 and years from 1900.
DateParts Tovel1::today() const {
    if (todayOverride) return *todayOverride;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateParts{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::optional<DateParts> todayFromEnvironment() {
    const char* v = std::getenv("TOVEL_TODAY");
    if (!v) return std::nullopt;
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // Four conversions mean trailing text: "2024-05-06x" fills tail and is refused.
    if (std::sscanf(v, "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    return DateParts{d, m, y};
}

}  // namespace tovel
