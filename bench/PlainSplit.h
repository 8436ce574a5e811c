// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The yardstick of the load benchmarks: read a file and split every line into
// level, tag and value, nothing more. Returns the number of lines, or -1 when
// the file cannot be opened.
inline long plainSplit(const char* path, size_t& fieldBytes) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    static char buf[1 << 18];
    std::string line;
    long lines = 0;
    fieldBytes = 0;
    auto split = [&](std::string_view l) {
        ++lines;
        size_t a = l.find(' ');
        if (a == std::string_view::npos) return;
        size_t b = l.find(' ', a + 1);
        std::string level(l.substr(0, a));
        std::string tag(l.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1));
        std::string value(b == std::string_view::npos ? std::string_view{} : l.substr(b + 1));
        fieldBytes += level.size() + tag.size() + value.size();
    };
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            char c = buf[i];
            if (c == '\n' || c == '\r') {
                if (!line.empty()) split(line);
                line.clear();
            } else {
                line.push_back(c);
            }
        }
    }
    if (!line.empty()) split(line);
    std::fclose(f);
    return lines;
}
