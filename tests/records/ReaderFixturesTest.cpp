// SPDX-License-Identifier: GPL-3.0-or-later
// Files as real programs write them: padded and indented lines, byte-order
// marks, UTF-16, ANSEL and Windows-1252. Each fixture holds the same family.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TempGedcom.h"
#include "records/GedcomReader.h"
#include "records/TextDecoding.h"

using namespace tovel;
using tovel::test::loadInto;

namespace {

// One file and the values its load must give. Each text stands twice, as the bytes the store keeps
// and as the UTF-8 that displayUtf8 makes of them, so a fault in reading and one in display show
// up apart.
struct Fixture {
    const char* file;
    // Compared with the store's CharacterSet, the same value that later tells displayUtf8 how to
    // convert.
    const char* characterSet;
    // As stored, and as the windows show them.
    std::string names[3], shownNames[3];
    // Expected both as Anna's birth place and as the family's marriage place.
    std::string place, shownPlace;
    std::string noteLine, shownNoteLine;  // the note's second line
    std::string title, shownTitle;
};

// The stored texts of the UTF-8 and UTF-16 fixtures, which show as they are.
const std::string kUniNames[3] = {"\xC3\x85sa /Bj\xC3\xB8rk/",
                                  "Olaf /\xC3\x98"
                                  "deg\xC3\xA5rd/",
                                  "Kari /M\xC3\xBCller/"};
const std::string kUniPlace = "Troms\xC3\xB8";
// The four bytes are U+1D50A, which UTF-16 holds as the surrogate pair D835 DD0A, so the UTF-16
// files pass only if the pair is joined into one character.
const std::string kUniNote = "Second \xF0\x9D\x94\x8A line";

// Stored and shown texts are equal here, since the store holds UTF-8 whichever byte order the file
// has. The names are passed one by one because an array member cannot be initialised from another
// array.
Fixture unicodeFixture(const char* file) {
    return {file,
            "UNICODE",
            {kUniNames[0], kUniNames[1], kUniNames[2]},
            {kUniNames[0], kUniNames[1], kUniNames[2]},
            kUniPlace,
            kUniPlace,
            kUniNote,
            kUniNote,
            "Parish register",
            "Parish register"};
}

// Built at run time from the kUni strings, so it must stay below them. In ANSEL a mark comes
// before its letter: E8 then u shows as C3 BC. Literals are split where a hex escape would
// otherwise take in the next letter, as in E2 followed by e.
const Fixture kFixtures[] = {
    {"padded.ged",
     "ANSEL",
     {"Anna /Berg/", "Olaf /Berg/", "Kari /Bj\xB2rk/"},
     {"Anna /Berg/", "Olaf /Berg/", "Kari /Bj\xC3\xB8rk/"},
     "Oslo",
     "Oslo",
     "Second line",
     "Second line",
     "Parish register",
     "Parish register"},
    {"indented.ged",
     "UTF-8",
     {"Anna /Berg/", "Olaf /Berg/", "Kari /Berg/"},
     {"Anna /Berg/", "Olaf /Berg/", "Kari /Berg/"},
     "Oslo",
     "Oslo",
     "Second line",
     "Second line",
     "Parish register",
     "Parish register"},
    unicodeFixture("bom.ged"),
    unicodeFixture("utf16le-bom.ged"),
    unicodeFixture("utf16le.ged"),
    unicodeFixture("utf16be-bom.ged"),
    unicodeFixture("utf16be.ged"),
    {"ansel.ged",
     "ANSEL",
     {"Jos\xE2"
      "e /M\xE8uller/",
      "Anton\xE2in /Dvo\xE9r\xE2"
      "ak/",
      "Tr\xE3\xE2"
      "an /Nguy\xE3\xE4"
      "en/"},
     {"Jos\xC3\xA9 /M\xC3\xBCller/", "Anton\xC3\xADn /Dvo\xC5\x99\xC3\xA1k/", "Tr\xE1\xBA\xA5n /Nguy\xE1\xBB\x85n/"},
     "Z\xE8urich",
     "Z\xC3\xBCrich",
     "\xA5r\xB2 \xA1\xF1"
     "a",
     "\xC3\x86r\xC3\xB8 \xC5\x81\xC4\x85",
     "Kirchenb\xE8ucher",
     "Kirchenb\xC3\xBC"
     "cher"},
    {"windows1252.ged",
     "ANSI",
     {"Jos\xE9 /M\xFCller/", "Fran\xE7ois /L\xE9v\xEAque/",
      "\x8Aime /\x8Ei\x9E"
      "ek/"},
     {"Jos\xC3\xA9 /M\xC3\xBCller/", "Fran\xC3\xA7ois /L\xC3\xA9v\xC3\xAAque/",
      "\xC5\xA0ime /\xC5\xBDi\xC5\xBE"
      "ek/"},
     "Z\xFCrich",
     "Z\xC3\xBCrich",
     "\x80 100 \x96 \x93quoted\x94",
     "\xE2\x82\xAC 100 \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D",
     "Kirchenb\xFC"
     "cher",
     "Kirchenb\xC3\xBC"
     "cher"},
};

class ReaderFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(ReaderFixtures, EveryNameDateAndLink) {
    const Fixture& f = GetParam();
    RecordStore s;
    auto l = loadInto(s, std::string(TOVEL_FIXTURES "/") + f.file);
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(s.HeaderDate, "2 FEB 2003");
    EXPECT_EQ(s.GedcomVersion, "5.5.1");
    EXPECT_EQ(s.CharacterSet, f.characterSet);
    // Wrong counts end the test here, before records are read by number.
    ASSERT_EQ(s.IndividualCount, 3);
    ASSERT_EQ(s.FamilyCount, 1);
    ASSERT_EQ(s.SourceCount, 1);
    ASSERT_EQ(s.NoteCount, 1);

    // Records count from 1 and the expected names from 0, so record 3 is held against names[2].
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.ind(i).number, i);
        EXPECT_EQ(s.ind(i).name, f.names[i - 1]) << i;
        EXPECT_EQ(displayUtf8(s.ind(i).name, s.CharacterSet), f.shownNames[i - 1]) << i;
    }
    const IndividualRecord &anna = s.ind(1), &olaf = s.ind(2), &kari = s.ind(3);
    EXPECT_EQ(anna.sex, "F");
    EXPECT_EQ(anna.birthDate, "3 MAR 1850");
    EXPECT_EQ(anna.birthPlace, f.place);
    EXPECT_EQ(displayUtf8(anna.birthPlace, s.CharacterSet), f.shownPlace);
    EXPECT_EQ(anna.deathDate, "4 APR 1920");
    EXPECT_EQ(anna.deathPlace(), "Bergen");
    // The note field keeps the pointer as written; the note's own text is checked in its record
    // below.
    EXPECT_EQ(anna.note(), "@N1@");
    EXPECT_EQ(olaf.sex, "M");
    EXPECT_EQ(olaf.occupation(), "Fisher");
    EXPECT_EQ(olaf.birthDate, "5 MAY 1848");
    EXPECT_EQ(kari.birthDate, "6 JUN 1875");
    for (const IndividualRecord* spouse : {&anna, &olaf}) {
        EXPECT_EQ(spouse->spouseFamilyCount, 1);
        EXPECT_EQ(spouse->spouseFamilyIndexes[1], 1);
    }
    EXPECT_EQ(kari.parentFamilyIndex, 1);

    const FamilyRecord& fam = s.fam(1);
    EXPECT_EQ(fam.number, 1);
    // Indexes are places in the store: Olaf is record 2 and Anna record 1, so swapped spouses
    // would show.
    EXPECT_EQ(fam.husbandIndex, 2);
    EXPECT_EQ(fam.wifeIndex, 1);
    ASSERT_EQ(fam.childCount, 1);
    EXPECT_EQ(fam.childIndexes[1], 3);
    EXPECT_EQ(fam.marriageDate, "7 JUL 1872");
    EXPECT_EQ(fam.marriagePlace, f.place);

    EXPECT_EQ(s.sou(1).number, 1);
    EXPECT_EQ(s.sou(1).title, f.title);
    EXPECT_EQ(displayUtf8(s.sou(1).title, s.CharacterSet), f.shownTitle);
    EXPECT_EQ(s.sou(1).author, "Vicar");
    EXPECT_EQ(s.sou(1).publication, "1900");

    EXPECT_EQ(s.note(1).number, 1);
    // The note's first line stands on its level-0 line.
    EXPECT_EQ(s.note(1).text, "First line\r\n" + f.noteLine + " and more");
    // Converting the whole text must leave the line break and the plain ASCII parts as they are.
    EXPECT_EQ(displayUtf8(s.note(1).text, s.CharacterSet), "First line\r\n" + f.shownNoteLine + " and more");
}

// Test names may not hold dots or hyphens, so utf16le-bom.ged becomes utf16le_bom_ged. They must
// also be unique: two files differing only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Files, ReaderFixtures, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string n;
    // The cast is needed because isalnum is undefined for negative char values.
    for (char c : std::string(info.param.file)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

}  // namespace
