// SPDX-License-Identifier: GPL-3.0-or-later
// Archives a hostile writer makes: gedcom.ged as a link, a folder, beside a
// "GEDCOM.GED" of other bytes, outside the root or encrypted. Each is
// written here through libzip, which lets an entry carry any name, type and
// encryption a zip may hold.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempGedcom.h"
#include "records/Gedzip.h"
#include "records/RecordStore.h"

using namespace tovel;
using tovel::test::loadInto;

namespace hostile_archives_test {

constexpr const char* kGedcom =
    "0 HEAD\r\n1 GEDC\r\n2 VERS 7.0\r\n0 @I1@ INDI\r\n1 NAME Lucy /Montgomery/\r\n0 TRLR\r\n";

struct Entry {
    std::string name;
    std::string bytes;
    mode_t type = S_IFREG;  // S_IFLNK: the bytes are where the link points
    bool encrypted = false;
};

// The archive at a fresh path, removed with the object.
class Archive {
public:
    explicit Archive(const std::vector<Entry>& entries) {
        static int serial = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("tovel-archive-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".gdz"))
                    .string();
        int error = 0;
        zip_t* z = zip_open(path_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!z) return;
        for (const Entry& e : entries) {
            zip_source_t* s = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
            const zip_int64_t i = s ? zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
            if (i < 0) {
                zip_source_free(s);
                continue;
            }
            const auto index = static_cast<zip_uint64_t>(i);
            zip_file_set_external_attributes(z, index, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(e.type | 0755) << 16);
            if (e.encrypted) encryptedOk_ = zip_file_set_encryption(z, index, ZIP_EM_AES_256, "secret") == 0;
        }
        written_ = zip_close(z) == 0;
        if (!written_) zip_discard(z);
    }
    ~Archive() { std::filesystem::remove(path_); }
    bool written() const { return written_; }
    bool encryptedOk() const { return encryptedOk_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool written_ = false;
    bool encryptedOk_ = true;
};

struct ArchiveCase {
    const char* what;
    std::vector<Entry> entries;
    int32_t individuals;
    const char* message;  // after the path; empty for none
};

TEST(HostileArchives, ReadsOnlyAFileNamedGedcomGedAndSaysWhyNot) {
    const ArchiveCase cases[] = {
        {"a link to another file",
         {{"gedcom.ged", "/etc/passwd", S_IFLNK}},
         0,
         " holds its gedcom.ged as a symbolic link, which is not read."},
        {"a folder of the name", {{"gedcom.ged", "", S_IFDIR}}, 0, " holds gedcom.ged as a folder, not a file."},
        {"a folder named with its slash",
         {{"gedcom.ged/", "", S_IFDIR}},
         0,
         " holds no gedcom.ged: it is not a GEDZIP file."},
        {"only outside the root", {{"../gedcom.ged", kGedcom}}, 0, " holds no gedcom.ged: it is not a GEDZIP file."},
        {"only in a folder", {{"sub/gedcom.ged", kGedcom}}, 0, " holds no gedcom.ged: it is not a GEDZIP file."},
        // The exact name wins over another case however the entries stand.
        {"after a GEDCOM.GED of other bytes", {{"GEDCOM.GED", "not a record\r\n"}, {"gedcom.ged", kGedcom}}, 1, ""},
        {"as GEDCOM.GED only", {{"GEDCOM.GED", kGedcom}}, 1, ""},
        {"encrypted",
         {{"gedcom.ged", kGedcom, S_IFREG, true}},
         0,
         " holds its gedcom.ged encrypted, which cannot be read."},
    };
    for (const ArchiveCase& c : cases) {
        const Archive archive(c.entries);
        ASSERT_TRUE(archive.written()) << c.what;
        if (!archive.encryptedOk()) continue;  // a libzip without encryption cannot write the case
        RecordStore store;
        const auto l = loadInto(store, archive.path());
        EXPECT_EQ(store.IndividualCount, c.individuals) << c.what;
        if (*c.message) {
            ASSERT_FALSE(l.messages.empty()) << c.what;
            EXPECT_EQ(l.messages.front(), archive.path() + c.message) << c.what;
        } else {
            EXPECT_EQ(l.messages, std::vector<std::string>()) << c.what;
        }
    }
}

// A picture beside gedcom.ged that is a link gives no bytes: its data is a
// path, which the archive's reader would otherwise show as the picture.
TEST(HostileArchives, APictureThatIsALinkIsNotRead) {
    const Archive archive({{"gedcom.ged", kGedcom}, {"photo.jpg", "/etc/shadow", S_IFLNK}, {"real.jpg", "\xff\xd8"}});
    ASSERT_TRUE(archive.written());
    EXPECT_FALSE(gedzipHasEntry(archive.path(), "photo.jpg"));
    EXPECT_TRUE(gedzipHasEntry(archive.path(), "real.jpg"));
    std::string bytes;
    EXPECT_FALSE(readGedzipEntry(archive.path(), "photo.jpg", bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(readGedzipEntry(archive.path(), "real.jpg", bytes));
    EXPECT_EQ(bytes, "\xff\xd8");
}

}  // namespace hostile_archives_test
