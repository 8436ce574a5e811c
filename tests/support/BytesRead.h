// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counting the bytes a piece of code reads, as the kernel counts them, tells
// one pass over a file from one a record.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace tovel::test {

// The bytes this process has read so far (read(2) and the like), or -1.
inline int64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    int64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// An archive of the entries (name, bytes), stored unpacked so that a pass
// over one reads about as many bytes as it has.
inline void writeStoredArchive(const std::string& path,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t at = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
        ASSERT_GE(at, 0);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace tovel::test
