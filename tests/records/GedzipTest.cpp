// SPDX-License-Identifier: GPL-3.0-or-later
// GEDZIP archives as zip writers make them, and each way one can be damaged.
// The archives under fixtures/archives/ are written by make-archives.py there.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempGedcom.h"
#include "records/Gedzip.h"
#include "records/RecordStore.h"

using namespace tovel;
using tovel::test::loadInto;

namespace {

const std::string kArchives = std::string(TOVEL_FIXTURES) + "/archives/";

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ArchiveCase {
    const char* file;
    int32_t individuals;
    const char* message;  // after the path and what it leads with; empty for none
};

TEST(Gedzip, ReadsAsUnzipDoesAndNamesEachFault) {
    const ArchiveCase cases[] = {
        // Sizes and offsets only in zip64 fields.
        {"zip64.gdz", 2, ""},
        {"bzip2.gdz", 2, ""},
        // The size is the archive's word only: the data is read to its end
        // and its CRC shows it whole.
        {"size-zero.gdz", 2, ""},
        {"size-short.gdz", 2, ""},
        {"size-long.gdz", 2, ""},
        // Found at the end of the entry: what was read is kept.
        {"crc.gdz", 2, ": the archive's gedcom.ged is damaged (CRC mismatch)."},
        {"crc-stored.gdz", 2, ": the archive's gedcom.ged is damaged (CRC mismatch)."},
        {"deflate-cut.gdz", 1, ": the archive's gedcom.ged is damaged (CRC mismatch)."},
        {"deflate.gdz", 0, ": the archive's gedcom.ged is damaged (its compressed data is invalid)."},
        {"lzma.gdz", 0, ": compression method 14 (LZMA) cannot be read."},
        {"huge.gdz", 0,
         ": its gedcom.ged would unpack to 1152921504606846976 bytes, more than this machine's memory can hold."},
    };
    for (const ArchiveCase& c : cases) {
        const std::string path = kArchives + c.file;
        RecordStore store;
        const auto l = loadInto(store, path);
        EXPECT_EQ(store.IndividualCount, c.individuals) << c.file;
        ASSERT_FALSE(l.messages.empty() && *c.message) << c.file;
        if (*c.message)
            EXPECT_EQ(l.messages.front(), path + c.message) << c.file;
        else
            EXPECT_EQ(l.messages, std::vector<std::string>()) << c.file;
    }
}

// The end record is found behind the longest comment a zip may carry.
TEST(Gedzip, FindsTheEndBehindTheLongestComment) {
    std::string bytes = fileBytes(std::string(TOVEL_FIXTURES) + "/gedcom7.gdz");
    ASSERT_GT(bytes.size(), 22u);
    bytes[bytes.size() - 2] = bytes[bytes.size() - 1] = '\xFF';
    bytes += std::string(65535, 'c');
    test::TempGedcom file(bytes, ".gdz");
    RecordStore store;
    const auto l = loadInto(store, file.path());
    EXPECT_EQ(l.messages, std::vector<std::string>());
    EXPECT_EQ(store.IndividualCount, 3);
}

// Archives held in memory, as the fuzz targets read them, go the same way.
TEST(Gedzip, ReadsAnArchiveInMemory) {
    auto readAll = [](const std::string& bytes, std::string& fault) {
        GedzipOpen z = openGedzipBuffer(bytes.data(), bytes.size());
        if (!z.file) return z.error;
        std::string out(4096, '\0');
        out.resize(std::fread(out.data(), 1, out.size(), z.file));
        std::fclose(z.file);
        fault = *z.readFault;
        return out;
    };
    std::string fault;
    EXPECT_EQ(readAll(fileBytes(kArchives + "zip64.gdz"), fault).substr(0, 8), "0 HEAD\r\n");
    EXPECT_EQ(fault, "");
    EXPECT_EQ(readAll(fileBytes(kArchives + "crc.gdz"), fault).size(), 151u);
    EXPECT_EQ(fault, "The archive: the archive's gedcom.ged is damaged (CRC mismatch).");
    EXPECT_EQ(readAll("PK\x03\x04 cut short", fault), "The archive is not a readable zip archive.");
}

}  // namespace
