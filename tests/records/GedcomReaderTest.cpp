// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/GedcomReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <random>

#include "TempGedcom.h"

using namespace tovel;
using tovel::test::loadInto;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace {

// One row of the table below. Its lines are joined into a file by TempGedcom::lines and loaded
// into a fresh store, and then check looks at that store and at the messages the listener
// collected. The lambdas take the messages as auto&, so a row that does not care about them can
// leave the parameter unnamed.
struct ReaderCase {
    const char* name;
    std::vector<std::string> lines;
    std::function<void(const RecordStore&, const std::vector<std::string>& messages)> check;
};

const std::string kCrLf = "\r\n";

// Records are reached by position, counted from 1 in file order. A field ending in Index holds
// such a position, with 0 for no record, while a field ending in Number holds the digits of a
// cross-reference. The two agree only when a row happens to number its records 1, 2, 3. A new row
// needs a name that stays distinct after its punctuation is turned into underscores, because that
// becomes the test's name.
const ReaderCase kReaderCases[] = {
    {"header values",
     {"0 HEAD", "1 CHAR ANSEL", "1 GEDC", "2 VERS 5.5", "1 DATE 1 JAN 2001"},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.CharacterSet, "ANSEL");
         EXPECT_EQ(s.GedcomVersion, "5.5");
         EXPECT_EQ(s.HeaderDate, "1 JAN 2001");
     }},
    {"VERS outside GEDC is not the version",
     {"0 HEAD", "1 SOUR X", "2 VERS 3.0"},
     [](const RecordStore& s, auto&) { EXPECT_EQ(s.GedcomVersion, ""); }},
    {"name trimmed, number from the cross-reference",
     {"0 @I12@ INDI", "1 NAME John /Smith/ "},
     [](const RecordStore& s, auto&) {
         // ASSERT and not EXPECT, so that the check returns here when the record is absent and the
         // later lines do not report the same failure again.
         ASSERT_EQ(s.IndividualCount, 1);
         EXPECT_EQ(s.ind(1).number, 12);
         EXPECT_EQ(s.ind(1).name, "John /Smith/");
     }},
    {"a record is what its tag says, whatever its cross-reference",
     {"0 @I1@ INDI", "1 NAME Bob", "0 @P1@ INDI", "1 NAME Ann", "0 @FATHER@ INDI", "1 NAME Abe", "0 @I9@ _CUSTOM",
      "1 NAME Not a person"},
     [](const RecordStore& s, auto&) {
         // Four level-0 lines carry a cross-reference but only three say INDI. @I9@ looks like a
         // person's and still opens none, and the NAME under it must not land on Abe, the last
         // person opened.
         ASSERT_EQ(s.IndividualCount, 3);
         EXPECT_EQ(s.FamilyCount, 0);
         EXPECT_EQ(s.ind(1).name, "Bob");
         EXPECT_EQ(s.ind(2).name, "Ann");
         // The number comes from the digits alone, so @P1@ shows 1 just as @I1@ does. Numbers are
         // therefore not unique among records, and links cannot rest on them.
         EXPECT_EQ(s.ind(2).number, 1);
         EXPECT_EQ(s.ind(3).name, "Abe");
         // Without digits a record shows the number 0.
         EXPECT_EQ(s.ind(3).number, 0);
     }},
    {"pointers compare exactly: letter case and leading zeros name other records",
     {"0 @f1@ FAM", "0 @F1@ FAM", "0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @f1@", "1 FAMS @F01@", "1 FAMC @FX@"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // @f1@ is the first FAM line and @F1@ the second, so the slots cross over: the first FAMS
         // line gives 2 and the second gives 1. @F01@ has the same digits as @F1@ but no record
         // bears that exact name, so its slot is taken and holds 0.
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 2);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[2], 1);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[3], 0);
         // No digits and no record so named: no parent family, as before.
         EXPECT_FALSE(s.ind(1).hasParentFamily());
     }},
    {"a name first met far ahead of the others keeps its record when more names come",
     [] {
         // @F300000@ is named twice before a thousand people and defined
         // after them, @F310000@ the other way round.
         std::vector<std::string> v{"0 @I1@ INDI", "1 FAMS @F300000@", "0 @F310000@ FAM", "1 HUSB @I1@"};
         // Each person lands at the position equal to the number, so the checks can use 1000 both
         // as a cross-reference and as an index.
         for (int i = 2; i <= 1000; ++i) v.push_back("0 @I" + std::to_string(i) + "@ INDI");
         // The first of these lines falls under @I1000@, the last person opened, and not under a
         // family. @F310000@ was defined before the people and is family 1, which leaves @F300000@
         // as family 2.
         for (const char* line : {"1 FAMS @F310000@", "0 @F300000@ FAM", "1 HUSB @I1@", "1 CHIL @I1000@"})
             v.emplace_back(line);
         // The lambda is called on the spot, because a brace list could not hold a loop of a
         // thousand lines.
         return v;
     }(),
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         ASSERT_EQ(s.FamilyCount, 2);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 2);
         EXPECT_EQ(s.ind(1000).spouseFamilyIndexes[1], 1);
         EXPECT_EQ(s.fam(1).husbandIndex, 1);
         EXPECT_EQ(s.fam(2).childIndexes[1], 1000);
     }},
    {"names with numbers beyond what the load keeps a table for still find their records",
     // @I2000000@ is more than a small file's table holds, @I5000@ grows the
     // table after it; @F40000000@ is more than a number of a name is ever
     // keyed by.
     {"0 @I5@ INDI", "0 @I2000000@ INDI", "1 NAME first", "0 @I5000@ INDI", "0 @I2000000@ INDI", "1 NAME second",
      "0 @I7@ INDI", "1 FAMS @F40000000@", "1 FAMC @F040000000@", "0 @F40000000@ FAM", "1 HUSB @I2000000@",
      "1 WIFE @I5000@", "1 CHIL @I5@", "1 CHIL @I7@", "1 CHIL @I2000@"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // Person 5 is @I7@, the fifth INDI line. Its FAMS matches the family by exact name, while
         // the FAMC with an extra leading zero names no record and stays 0, even for numbers this
         // large.
         EXPECT_EQ(s.ind(5).spouseFamilyIndexes[1], 1);
         EXPECT_EQ(s.ind(5).parentFamilyIndex, 0);
         // @I2000000@ is defined twice, at positions 2 and 4. Either one is accepted, but the link
         // and the lookup by number have to agree on the same one.
         const int32_t husband = s.fam(1).husbandIndex;
         EXPECT_TRUE(husband == 2 || husband == 4) << husband;
         EXPECT_EQ(husband, s.lookupInd(2000000));
         EXPECT_EQ(s.fam(1).wifeIndex, 3);
         // The children resolve to @I5@ at position 1 and @I7@ at position 5. @I2000@ was not
         // defined, so the third slot is kept with 0 and the family still counts it.
         EXPECT_EQ(s.fam(1).childIndexes[1], 1);
         EXPECT_EQ(s.fam(1).childIndexes[2], 5);
         EXPECT_EQ(s.fam(1).childIndexes[3], 0);
     }},
    {"an @ in the level but none after the tag: a number, no record named",
     {"0 @I1@ INDI", "1@2 FAMS x", "1-@  FAMC 7", "0 @F1@ FAM", "1-@  HUSB ept"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // The FAMS line takes a slot although it leads nowhere, and no message is given. The row
         // further down with FAMS F12, which has no @ anywhere in the line, takes its slot too but
         // reports error 5.
         EXPECT_EQ(s.ind(1).spouseFamilyCount, 1);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 0);
         EXPECT_EQ(s.ind(1).parentFamilyIndex, 0);
         EXPECT_EQ(s.fam(1).husbandIndex, 0);
     }},
    {"a pointer without digits finds its record",
     {"0 @I1@ INDI", "1 FAMC @FAMILY@", "0 @FAMILY@ FAM", "1 WIFE @MOTHER@", "0 @MOTHER@ INDI", "1 NAME Eve"},
     [](const RecordStore& s, auto&) {
         // Both pointers are written before the records they name, so the links can only be
         // settled once those records have been read. With no digits in the names, the match has
         // to be made on the text of the cross-reference.
         EXPECT_TRUE(s.ind(1).hasParentFamily());
         EXPECT_EQ(s.ind(1).parentFamilyIndex, 1);
         EXPECT_EQ(s.ind(s.fam(1).wifeIndex).name, "Eve");
     }},
    {"a later FAMC replaces an earlier one, @VOID@ too",
     {"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMC @VOID@", "0 @I2@ INDI", "1 FAMC @VOID@", "1 FAMC @F1@", "0 @F1@ FAM"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // The two people try both orders. @F1@ and then @VOID@ leaves no parent family, while
         // @VOID@ and then @F1@ leaves family 1, so the last line decides and a void pointer
         // really clears the earlier one.
         EXPECT_FALSE(s.ind(1).hasParentFamily());
         EXPECT_EQ(s.ind(1).parentFamilyIndex, 0);
         EXPECT_EQ(s.ind(2).parentFamilyIndex, 1);
     }},
    {"records sharing a cross-reference: the lookup by number decides, as before",
     {"0 @I1@ INDI", "0 @I2@ INDI", "1 NAME first", "0 @I2@ INDI", "1 NAME second", "0 @I2@ INDI", "1 NAME third",
      "0 @I3@ INDI", "0 @F1@ FAM", "1 HUSB @I2@"},
     [](const RecordStore& s, auto&) { EXPECT_EQ(s.fam(1).husbandIndex, s.lookupInd(2)); }},
    {"@@ is one @ anywhere in a 5.5.1 value",
     {"0 @I1@ INDI", "1 NAME a@@b /C@@/", "1 OCCU @@x@@", "1 NOTE mail@@home", "2 CONT @@@@"},
     [](const RecordStore& s, auto&) {
         // The row has no header, so no version 7 has been seen and pairs are undone wherever they
         // stand. The CONT value of four @ gives two: pairs are taken from left to right and the
         // result is not halved again.
         EXPECT_EQ(s.ind(1).name, "a@b /C@/");
         EXPECT_EQ(s.ind(1).occupation(), "@x@");
         EXPECT_EQ(s.ind(1).note(), "mail@home\r\n@@");
     }},
    {"GEDCOM 7: @@ only at the start of a value",
     {"0 HEAD", "1 GEDC", "2 VERS 7.0", "0 @I1@ INDI", "1 NAME a@@b /C/", "1 OCCU @@x@@", "0 @N1@ SNOTE @@y"},
     [](const RecordStore& s, auto&) {
         // The version line comes first in the file, and the values after it depend on it. Here
         // @@x@@ becomes @x@@, as only the leading pair is undone, and a@@b stays as written. In
         // the row above, without a version, the same OCCU value gives @x@.
         EXPECT_EQ(s.GedcomVersion, "7.0");
         EXPECT_EQ(s.ind(1).name, "a@@b /C/");
         EXPECT_EQ(s.ind(1).occupation(), "@x@@");
         EXPECT_EQ(s.note(1).text, "@y");
     }},
    {"the first NAME, BIRT, DEAT and MARR are kept",
     {"0 @I1@ INDI", "1 NAME Robert /Smith/", "1 NAME Bob //", "1 BIRT", "2 DATE 1901", "1 BIRT", "2 DATE 1902",
      "2 PLAC York", "1 DEAT", "2 DATE 1970", "2 DATE 1971", "0 @F1@ FAM", "1 MARR", "2 PLAC Leeds", "1 MARR",
      "2 PLAC Paris", "2 DATE 1925"},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.ind(1).name, "Robert /Smith/");
         EXPECT_EQ(s.ind(1).birthDate, "1901");
         // The first birth has no place: York is the later birth's, and is
         // not made the first one's.
         EXPECT_EQ(s.ind(1).birthPlace, "");
         // Within one event the last line stands, as before.
         EXPECT_EQ(s.ind(1).deathDate, "1971");
         // The first marriage gives only a place. Neither Paris nor 1925 may come from the second
         // one, or the record would show a mix of two events.
         EXPECT_EQ(s.fam(1).marriagePlace, "Leeds");
         EXPECT_EQ(s.fam(1).marriageDate, "");
     }},
    {"SNOTE under an individual and a source is its note",
     {"0 @I1@ INDI", "1 SNOTE @N1@", "0 @S1@ SOUR", "1 SNOTE  @N1@ ", "0 @N1@ SNOTE Shared", "1 CONT text"},
     [](const RecordStore& s, auto&) {
         // The note keeps the pointer as text and is not replaced by the shared note's words. The
         // blanks around the source's pointer are trimmed, so the same string can be handed to
         // lookupNoteXref, as the last check of this row does.
         EXPECT_EQ(s.ind(1).note(), "@N1@");
         EXPECT_EQ(s.sou(1).note, "@N1@");
         EXPECT_EQ(s.note(1).text, "Shared\r\ntext");
         EXPECT_EQ(s.lookupNoteXref("@N1@"), 1);
     }},
    {"note records of any cross-reference; other records do not extend the last note",
     {"0 @N1@ NOTE", "1 CONC real", "0 @X1@ NOTE", "1 CONC custom", "0 TRLR", "1 CONC after"},
     [](const RecordStore& s, auto&) {
         // TRLR closes the second note, so the CONC after it has nothing to extend. If it still
         // reached the last note, the text would read customafter.
         ASSERT_EQ(s.NoteCount, 2);
         EXPECT_EQ(s.note(1).text, "real");
         EXPECT_EQ(s.note(2).text, "custom");
         EXPECT_EQ(s.note(2).xref, "@X1@");
     }},
    {"submitter skipped",
     {"0 @SUBM@ SUBM", "1 NAME Ann"},
     [](const RecordStore& s, auto&) {
         // @SUBM@ begins with S as the sources' cross-references do, yet its tag is neither SOUR
         // nor INDI. Nothing may be added, and the NAME under it has no record to go to.
         EXPECT_EQ(s.SourceCount, 0);
         EXPECT_EQ(s.IndividualCount, 0);
     }},
    {"source",
     {"0 @S3@ SOUR", "1 TITL Parish register", "1 AUTH  Vicar ", "1 PUBL 1850", "1 NOTE @N3@"},
     [](const RecordStore& s, auto&) {
         ASSERT_EQ(s.SourceCount, 1);
         EXPECT_EQ(s.sou(1).number, 3);
         EXPECT_EQ(s.sou(1).title, "Parish register");
         EXPECT_EQ(s.sou(1).author, "Vicar");
         EXPECT_EQ(s.sou(1).publication, "1850");
         EXPECT_EQ(s.sou(1).note, "@N3@");
     }},
    {"the same child twice",
     {"0 @F1@ FAM", "1 CHIL @I3@", "1 CHIL @I3@"},
     [](const RecordStore& s, auto&) {
         // Repeated children are stored as they come and not merged. No @I3@ exists in this file,
         // so the check reads the numbers, which hold whether or not the pointer leads to a
         // record.
         EXPECT_EQ(s.fam(1).childCount, 2);
         EXPECT_EQ(s.fam(1).childNumbers[1], 3);
         EXPECT_EQ(s.fam(1).childNumbers[2], 3);
     }},
    {"husband found, missing wife is 0",
     {"0 @I1@ INDI", "0 @I2@ INDI", "0 @I3@ INDI", "0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I9@", "1 DIV"},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.fam(1).husbandIndex, 2);
         EXPECT_EQ(s.fam(1).wifeIndex, 0);
         EXPECT_TRUE(s.fam(1).divorced);
     }},
    {"birth, christening, death",
     {"0 @I1@ INDI", "1 BIRT", "2 DATE 12 MAR 1850", "2 PLAC York", "1 CHR", "2 DATE 1 APR 1850", "1 DEAT",
      "2 PLAC Leeds", "1 SEX M", "1 OCCU  Weaver"},
     [](const RecordStore& s, auto&) {
         // The christening follows the birth and has a date of its own, which must not replace
         // this one. The same goes for the death, which gives a place only: its date has to stay
         // empty instead of picking up an earlier event's.
         EXPECT_EQ(s.ind(1).birthDate, "12 MAR 1850");
         EXPECT_EQ(s.ind(1).birthPlace, "York");
         EXPECT_EQ(s.ind(1).deathDate, "");
         EXPECT_EQ(s.ind(1).deathPlace(), "Leeds");
         EXPECT_EQ(s.ind(1).sex, "M");
         EXPECT_EQ(s.ind(1).occupation(), "Weaver");
     }},
    {"individual note with continuations; a NAME's continue the name",
     {"0 @I1@ INDI", "1 NOTE Born at sea", "2 CONT on the voyage", "2 CONC  home", "1 NAME A", "2 CONT x"},
     [](const RecordStore& s, auto&) {
         // One blank after the tag separates it from the value and any further blank belongs to
         // the value. CONC followed by two blanks and home therefore adds a blank and home, which
         // keeps the words apart. CONT starts a new line with CR LF.
         EXPECT_EQ(s.ind(1).note(), "Born at sea\r\non the voyage home");
         EXPECT_EQ(s.ind(1).name, "A x");
     }},
    {"a continuation continues the line above it, at any level; only a note's make the note",
     {"0 @I1@ INDI",
      "1 OCCU Farmer ",
      "2 CONC and",
      "2 CONC  miller",
      "1 CENS",
      "2 CONC ationDistrict: 193",
      "1 RESI",
      "2 NOTE At home",
      "3 CONT again",
      "1 BIRT",
      "2 PLAC Spring",
      "3 CONC field",
      "2 SOUR @S1@",
      "3 CONC  Ohio",
      "1 DEAT",
      "2 DATE 1900",
      "3 CONT (buried 1901)",
      "1 SEX M",
      "1 NOTE Kept",
      "2 SOUR @S1@",
      "2 CONT next",
      "0 @S1@ SOUR",
      "1 TITL Register",
      "2 CONT of births",
      "1 NOTE A",
      "2 CONT B"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         const IndividualRecord& r = s.ind(1);
         // The blank that "Farmer " leaves before its CONC joins the parts.
         EXPECT_EQ(r.occupation(), "Farmer and miller");
         // The CONC with Ohio stands at level 3 under SOUR, so it continues the citation and not
         // the place. Level alone does not tell, since the CONC that completes Springfield is at
         // level 3 too.
         EXPECT_EQ(r.birthPlace, "Springfield");
         // A one-line value takes a CONT as a blank.
         EXPECT_EQ(r.deathDate, "1900 (buried 1901)");
         // The CONT at level 2 continues the level-1 NOTE although a SOUR line stands between
         // them. The level-2 NOTE under RESI, with its own CONT, stays out of the person's note,
         // and so does the CONC under CENS.
         EXPECT_EQ(r.note(), "Kept\r\nnext");
         EXPECT_EQ(s.sou(1).title, "Register of births");
         EXPECT_EQ(s.sou(1).note, "A\r\nB");
     }},
    {"a continuation with nothing to continue, or of a value not kept, is dropped",
     {"0 @I1@ INDI", "1 CONC lost", "1 BIRT", "2 CONT lost", "2 DATE 1901", "1 BIRT", "2 DATE 1902", "3 CONC lost",
      "0 @X1@ REPO", "1 NAME Repo", "2 CONC lost", "0 @N1@ NOTE", "1 SOUR @S1@", "2 CONC lost", "1 CONC kept"},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.ind(1).note(), "");
         // Two continuations must miss this date: the CONT directly under the first BIRT, which
         // comes before any value, and the CONC of 1902, a value that was itself not kept.
         EXPECT_EQ(s.ind(1).birthDate, "1901");
         // The CONC at level 2 belongs to the SOUR line inside the note and is dropped. The one at
         // level 1 belongs to the note record and forms its text.
         EXPECT_EQ(s.note(1).text, "kept");
     }},
    {"the first event gives its own date and place; an empty one stays empty",
     {"0 @I1@ INDI", "1 BIRT Y", "1 BIRT", "2 DATE 1880", "1 BIRT", "2 DATE 1882", "2 PLAC Ohio", "1 DEAT", "2 DATE",
      "2 PLAC Hull", "1 DEAT", "2 DATE 1950", "0 @F1@ FAM", "1 MARR", "2 PLAC Leeds", "1 MARR", "2 DATE 1905"},
     [](const RecordStore& s, auto&) {
         // A birth that gives nothing is not the one kept: the next one is.
         EXPECT_EQ(s.ind(1).birthDate, "1880");
         EXPECT_EQ(s.ind(1).birthPlace, "");
         // The first DEAT has an empty DATE but gives a place, so it counts as the event kept and
         // the date 1950 of the second is refused. The first BIRT above gave neither date nor
         // place, so the second could take its turn.
         EXPECT_EQ(s.ind(1).deathDate, "");
         EXPECT_EQ(s.ind(1).deathPlace(), "Hull");
         EXPECT_EQ(s.fam(1).marriagePlace, "Leeds");
         EXPECT_EQ(s.fam(1).marriageDate, "");
     }},
    {"cross-references with blanks, and records with none",
     {"0 @I 1@ INDI", "1 NAME Ann", "1 NOTE @NoTe ref@", "1 FAMS @F 1@", "0 INDI", "1 NAME Bo", "0 @F 1@ FAM",
      "1 HUSB @I 1@", "0 FAM", "1 HUSB @I 1@", "0 SOUR", "1 TITL Free", "0 @NoTe ref@ NOTE Text", "1 CONT more",
      "0 @N2 NOTE no closing @ here"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         ASSERT_EQ(s.IndividualCount, 2);
         // The blank inside @I 1@ does not stop the number from being read. A record line without
         // any cross-reference shows 0 instead, as the next check expects.
         EXPECT_EQ(s.ind(1).number, 1);
         EXPECT_EQ(s.ind(2).number, 0);
         EXPECT_EQ(s.ind(2).name, "Bo");
         ASSERT_EQ(s.FamilyCount, 2);
         EXPECT_EQ(s.fam(1).husbandIndex, 1);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 1);
         EXPECT_EQ(s.fam(2).number, 0);
         ASSERT_EQ(s.SourceCount, 1);
         EXPECT_EQ(s.sou(1).title, "Free");
         ASSERT_EQ(s.NoteCount, 2);
         EXPECT_EQ(s.note(1).xref, "@NoTe ref@");
         EXPECT_EQ(s.note(1).number, 0);
         EXPECT_EQ(s.note(1).text, "Text\r\nmore");
         // A NOTE tag read as it always was keeps its line.
         EXPECT_EQ(s.note(2).xref, "@N2");
         // The whole way of a note pointer: its text is kept in the person's note, blank and
         // letter case included, and the lookup finds the note record with that same
         // cross-reference. The record's number is 0, so a search by digits could not find it.
         EXPECT_EQ(s.lookupNoteXref(s.ind(1).note()), 1);
     }},
    {"blanks inside the slashes are trimmed; a tab is a blank",
     {"0 @I1@ INDI", "1 NAME Mary / Smith /", "0 @I2@ INDI", "1 NAME John /Smith\t/ Jr.", "1 OCCU a\tb\t",
      "0 @I3@ INDI", "1 NAME /  /", "0 @I4@ INDI", "1 NAME Al /Lee"},
     [](const RecordStore& s, auto&) {
         // Only the blanks just inside the slashes go. The one between Mary and the first slash
         // stays, as does the one before Jr. in the next check.
         EXPECT_EQ(s.ind(1).name, "Mary /Smith/");
         EXPECT_EQ(s.ind(2).name, "John /Smith/ Jr.");
         EXPECT_EQ(s.ind(2).occupation(), "a b");
         EXPECT_EQ(s.ind(3).name, "//");
         // Without a closing slash there is no pair to trim between, and the name is kept as
         // written.
         EXPECT_EQ(s.ind(4).name, "Al /Lee");
     }},
    {"note record: level-0 text is the first line, CONC keeps blanks",
     {"0 @N1@ NOTE First", "1 CONT Second", "1 CONC  half"},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.note(1).number, 1);
         EXPECT_EQ(s.note(1).text, "First\r\nSecond half");
     }},
    {"leading blanks before the level are skipped",
     {"0 @I1@ INDI", "1 NAME Bob", "  1 OCCU x"},
     [](const RecordStore& s, auto& m) {
         EXPECT_EQ(s.ind(1).occupation(), "x");
         EXPECT_TRUE(m.empty());
     }},
    {"blank lines leave the record open; an empty level-1 tag is still remembered",
     {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850", "", "   ", " \t ", "2 PLAC York", "1 ", "2 DATE 1900", "1 DEAT",
      "1  NAME x", "2 PLAC Hull"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // The three blank lines, one of them with a tab, do not close the birth, so York still
         // reaches it. The line holding only a level 1 does close it: the DATE 1900 that follows
         // belongs to that empty tag and must not replace 1850.
         EXPECT_EQ(s.ind(1).birthDate, "1850");
         EXPECT_EQ(s.ind(1).birthPlace, "York");
         // The NAME line ends the DEAT before it, so Hull falls under the name and the death gets
         // no place.
         EXPECT_EQ(s.ind(1).deathPlace(), "");
         EXPECT_EQ(s.ind(1).name, "x");
     }},
    {"a padded record line opens its record",
     {"0 @I1@ INDI", "1 NAME Anna /Berg/", "0   @I2@   INDI", "1 NAME Olaf /Berg/", "0\t@F1@ FAM", "1 HUSB @I2@"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         ASSERT_EQ(s.IndividualCount, 2);
         EXPECT_EQ(s.ind(1).name, "Anna /Berg/");
         EXPECT_EQ(s.ind(2).number, 2);
         EXPECT_EQ(s.ind(2).name, "Olaf /Berg/");
         // A tab inside the first word is not padding: that line is read as it stands.
         EXPECT_EQ(s.FamilyCount, 0);
     }},
    {"runs of blanks and tabs before the tag; the value starts after one blank",
     {"0   HEAD", "1   CHAR   ANSEL", "0 @I1@ INDI", "1  \t NAME  Ann  /Lee/ ", "\t1 BIRT", "\t\t2\tDATE 1850",
      "  2    PLAC  York", "1     FAMS    @F7@", "1 NOTE a", "  2   CONC  b", "0 @N1@ NOTE", "1    CONC  half"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         EXPECT_EQ(s.CharacterSet, "ANSEL");
         // Blanks at both ends of the value are trimmed, but the double blank inside the name is
         // kept.
         EXPECT_EQ(s.ind(1).name, "Ann  /Lee/");
         EXPECT_EQ(s.ind(1).birthDate, "1850");
         EXPECT_EQ(s.ind(1).birthPlace, "York");
         EXPECT_EQ(s.ind(1).spouseFamilyNumbers[1], 7);
         EXPECT_EQ(s.ind(1).note(), "a b");
         // Three of the four blanks before CONC are padding and carry no meaning. After the tag
         // one blank is the separator and the second is text, so a note that was empty until then
         // begins with a blank.
         EXPECT_EQ(s.note(1).text, " half");
     }},
    {"a padded line with a level beyond 32 bits fails once",
     {"0 @I1@ INDI", "1 SEX F", "  99999999999   SEX M", "  0   "},
     [](const RecordStore& s, auto& m) {
         // The one message is for the overflowing level. The line is then read at level 1, the
         // level of the line before it, so SEX M replaces F. The last line, a padded 0 with
         // nothing after it, adds no message.
         ASSERT_EQ(m.size(), 1u);
         EXPECT_EQ(m[0], "Error no:  6 Overflow");
         EXPECT_EQ(s.ind(1).sex, "M");
     }},
    {"marriage",
     {"0 @F7@ FAM", "1 MARR", "2 DATE 1 JUN 1875", "2 PLAC  Hull "},
     [](const RecordStore& s, auto&) {
         EXPECT_EQ(s.fam(1).number, 7);
         EXPECT_EQ(s.fam(1).marriageDate, "1 JUN 1875");
         EXPECT_EQ(s.fam(1).marriagePlace, "Hull");
     }},
    {"pointer forms: @F0012@ 12, @FAM12@ none",
     {"0 @I1@ INDI", "1 FAMS @F0012@", "1 FAMS @FAM12@", "1 FAMC @F7@", "1 FAMC @F8@"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // Leading zeros do not count in the number, though they do count when a pointer is
         // matched to a record. @FAM12@ has a pair of @ and so is no error, but it gives
         // kNoPointer instead of 12.
         EXPECT_EQ(s.ind(1).spouseFamilyNumbers[1], 12);
         EXPECT_EQ(s.ind(1).spouseFamilyNumbers[2], kNoPointer);
         EXPECT_EQ(s.ind(1).parentFamilyNumber, 8);
     }},
    {"pointer without an @ pair fails and keeps the slot empty",
     {"0 @I1@ INDI", "1 FAMS F12", "0 @F12@ FAM"},
     [](const RecordStore& s, auto& m) {
         ASSERT_EQ(m.size(), 1u);
         EXPECT_EQ(m[0], "Error no:  5 Invalid procedure call or argument");
         // The slot is counted before the pointer is found to be bad. Family @F12@ exists in this
         // file, so the 0 in the next check shows that a bare F12 does not link to it.
         EXPECT_EQ(s.ind(1).spouseFamilyCount, 1);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 0);
     }},
    {"failing FAMC keeps the earlier pointer",
     {"0 @I1@ INDI", "1 FAMC @F3@", "1 FAMC F4"},
     [](const RecordStore& s, auto& m) {
         EXPECT_EQ(m.size(), 1u);
         // The failing line leaves the earlier value alone. A well-formed @VOID@ in the same place
         // would have cleared it.
         EXPECT_EQ(s.ind(1).parentFamilyNumber, 3);
     }},
    {"record number that cannot be cut",
     {"0 @I INDI", "1 NAME Ann"},
     [](const RecordStore& s, auto& m) {
         ASSERT_EQ(m.size(), 1u);
         EXPECT_EQ(m[0], "Error no:  5 Invalid procedure call or argument");
         // The record is added despite the error, with number 0, so the NAME under it still has a
         // person to go to. Dropping the record would hand the name to whoever came before.
         EXPECT_EQ(s.IndividualCount, 1);
         EXPECT_EQ(s.ind(1).number, 0);
         EXPECT_EQ(s.ind(1).name, "Ann");
     }},
    {"record numbers beyond 32 bits are read whole and link",
     {"0 @I152733931767@ INDI", "1 FAMS @F152733931768@", "0 @F152733931768@ FAM", "1 HUSB @I152733931767@",
      "0 @S152733931769@ SOUR"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         // Numbers this size do not fit in 32 bits, so the fields and the digits read from the
         // pointers must both be wider. The indexes stay small: they are positions, here 1.
         EXPECT_EQ(s.ind(1).number, 152733931767);
         EXPECT_EQ(s.ind(1).spouseFamilyIndexes[1], 1);
         EXPECT_EQ(s.fam(1).husbandIndex, 1);
         EXPECT_EQ(s.sou(1).number, 152733931769);
     }},
    {"level beyond 32 bits: the line is read at the level of the line before",
     {"0 @I1@ INDI", "1 NAME Bob", "99999999999 SEX M", "0 @I2@ INDI", "2147483648 NAME Ann", "1 SEX F"},
     [](const RecordStore& s, auto& m) {
         // One message for each bad level. 99999999999 follows a level-1 line, so its SEX M is
         // accepted. 2147483648 is one more than the largest signed 32-bit value and follows a
         // level-0 line, so it is taken as level 0.
         ASSERT_EQ(m.size(), 2u);
         EXPECT_EQ(m[0], "Error no:  6 Overflow");
         EXPECT_EQ(s.ind(1).sex, "M");
         EXPECT_EQ(s.IndividualCount, 2);
         // Read as a level-0 line that opens no record, so the lines under it are skipped.
         EXPECT_EQ(s.ind(2).name, "");
         EXPECT_EQ(s.ind(2).sex, "");
     }},
    {"note number beyond 32 bits",
     {"0 @N1@ NOTE", "0 @N99999999999@ NOTE", "1 CONC x"},
     [](const RecordStore& s, auto& m) {
         EXPECT_TRUE(m.empty());
         ASSERT_EQ(s.NoteCount, 2);
         EXPECT_EQ(s.note(2).number, 99999999999);
         EXPECT_EQ(s.note(2).text, "x");
     }},
    {"tags are case-sensitive, deeper levels ignored",
     {"0 @I1@ INDI", "1 name x", "1 BIRT", "2 DATE 1850", "3 DATE 1900", "-1 NAME y"},
     [](const RecordStore& s, auto&) {
         // Neither the lower-case tag nor the line at level -1 may supply a name. A negative level
         // is a valid number here and simply matches no level that is read.
         EXPECT_EQ(s.ind(1).name, "");
         EXPECT_EQ(s.ind(1).birthDate, "1850");
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReaderCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

// Runs once for each row. The listener must hear one begin and one end whatever the row contains,
// lines that fail included. CurrentIndividual has to be 1 even where the file has no individuals,
// as in the header rows.
TEST_P(ReaderCases, Load) {
    RecordStore store;
    auto l = loadText(store, TempGedcom::lines(GetParam().lines));
    EXPECT_EQ(l.begins, 1);
    EXPECT_EQ(l.ends, 1);
    EXPECT_EQ(store.CurrentIndividual, 1);
    GetParam().check(store, l.messages);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite. So "birth, christening, death" becomes birth__christening__death, and two rows
// that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Gedcom, ReaderCases, ::testing::ValuesIn(kReaderCases), [](const auto& info) {
    std::string n;
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

TEST(GedcomReader, LineEndsCrLfCrAndLfAlike) {
    for (std::string eol : {"\r\n", "\r", "\n"}) {
        RecordStore store;
        loadText(store, TempGedcom::lines({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I2@ INDI", "1 NAME Bo"}, eol));
        ASSERT_EQ(store.IndividualCount, 2) << "eol size " << eol.size();
        EXPECT_EQ(store.ind(1).name, "Ann /Lee/");
        EXPECT_EQ(store.ind(2).name, "Bo");
    }
    // A CR LF split across the reader's 256 KiB blocks is still one line end.
    {
        const size_t block = 1 << 18;
        std::string head = "0 @I1@ INDI\r\n1 NOTE ";
        // The head is 20 bytes long, so 262144 - 1 - 20 = 262123 letters follow it. That puts the
        // CR on the last byte of the first block and the LF on the first byte of the second. The
        // ASSERT below guards this if the head is changed.
        std::string s = head + std::string(block - 1 - head.size(), 'n') + "\r\n1 SEX F\r\n0 @I2@ INDI\r\n";
        ASSERT_EQ(s[block - 1], '\r');
        RecordStore store;
        loadText(store, s);
        EXPECT_EQ(store.IndividualCount, 2);
        // The note is exactly the padding: no byte of the split line end may slip into the value.
        EXPECT_EQ(store.ind(1).note().size(), block - 1 - head.size());
        EXPECT_EQ(store.ind(1).sex, "F");
    }
    // A missing line end on the last line, and a blank line in between.
    RecordStore store;
    loadText(store, "0 @I1@ INDI\r\n\r\n1 NAME Ann");
    EXPECT_EQ(store.ind(1).name, "Ann");
}

// The bytes of a UTF-16 text, little- or big-endian, with or without a mark.
std::string utf16(const std::u16string& text, bool littleEndian, bool mark) {
    std::string out;
    // Writes one 16-bit unit without asking whether it makes sense, so the tests can also build
    // lone surrogates. For U+00C5 the bytes are C5 00 little-endian and 00 C5 big-endian.
    auto put = [&](char16_t u) {
        char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    };
    if (mark) put(0xFEFF);
    for (char16_t u : text) put(u);
    return out;
}

TEST(GedcomReader, Utf8ByteOrderMarkIsSkipped) {
    RecordStore store;
    auto l = loadText(
        store, "\xEF\xBB\xBF" + TempGedcom::lines({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME \xC3\x85sa"}));
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(store.CharacterSet, "UTF-8");
    EXPECT_EQ(store.ind(1).name, "\xC3\x85sa");
    // Progress still counts the file's bytes, the mark's three included.
    std::string s = "\xEF\xBB\xBF";
    for (int i = 1; i <= 80; ++i) s += "0 @I" + std::to_string(100 + i) + "@ INDI\n";
    auto p = loadText(store, s);
    ASSERT_EQ(p.progressReports.size(), 1u);
    EXPECT_EQ(p.progressReports[0], static_cast<int64_t>(s.size()));
    // A mark and nothing else, or a mark in the middle: no line, and an ordinary byte.
    EXPECT_TRUE(loadText(store, "\xEF\xBB\xBF").messages.empty());
    // The store still held 80 people from the load before, so this also shows that a new load
    // clears it.
    EXPECT_EQ(store.IndividualCount, 0);
    loadText(store, TempGedcom::lines({"0 @I1@ INDI", "1 NAME \xEF\xBB\xBFx"}));
    EXPECT_EQ(store.ind(1).name, "\xEF\xBB\xBFx");
}

TEST(GedcomReader, Utf16FilesAreStoredAsUtf8) {
    // The characters cover each length of UTF-8 beyond one byte: two for the letters of the first
    // name, three for the euro sign and four for the note, which is a surrogate pair in UTF-16.
    // The last line has no line end on purpose.
    const std::u16string text =
        u"0 HEAD\r\n1 CHAR UNICODE\r\n0 @I1@ INDI\r\n1 NAME \u00C5sa /Bj\u00F8rk/\r\n1 NOTE \U0001D50A\r\n"
        u"0 @I2@ INDI\r\n1 NAME \u20AC\r\n0 TRLR";
    for (bool littleEndian : {true, false}) {
        for (bool mark : {true, false}) {
            RecordStore store;
            auto l = loadText(store, utf16(text, littleEndian, mark));
            SCOPED_TRACE(std::string(littleEndian ? "LE" : "BE") + (mark ? " with mark" : " without mark"));
            EXPECT_TRUE(l.messages.empty());
            // The header's word is kept as the file gave it, although the text in the store is now
            // UTF-8.
            EXPECT_EQ(store.CharacterSet, "UNICODE");
            ASSERT_EQ(store.IndividualCount, 2);
            EXPECT_EQ(store.ind(1).name, "\xC3\x85sa /Bj\xC3\xB8rk/");
            EXPECT_EQ(store.ind(1).note(), "\xF0\x9D\x94\x8A");
            EXPECT_EQ(store.ind(2).name, "\xE2\x82\xAC");
        }
    }
    // Without a mark only "0" and a blank each paired with a zero byte say UTF-16.
    RecordStore store;
    // The length is passed because the literal contains zero bytes and would otherwise end at the
    // first. These four bytes are a 0 and a blank in little-endian order.
    loadText(store, std::string("0\0 \0", 4));
    EXPECT_EQ(store.IndividualCount, 0);
    // Here the 0 and the blank stand side by side and the zeros come after, which is not the
    // UTF-16 pattern. The file is read byte by byte, and the plain record line that follows is
    // found.
    loadText(store, std::string("0 \0\0", 4) + "\r\n0 @I1@ INDI\r\n");
    EXPECT_EQ(store.IndividualCount, 1);
}

TEST(GedcomReader, DamagedUtf16GivesReplacementCharacters) {
    // A lone leading surrogate, a lone trailing one, and an odd last byte.
    std::string s = utf16(
                        u"0 @I1@ INDI\r\n1 NAME a\xD800"
                        u"b\xDC00"
                        u"c\r\n1 SEX F",
                        true, true) +
                    "x";
    RecordStore store;
    auto l = loadText(store, s);
    EXPECT_TRUE(l.messages.empty());
    // Each lone surrogate becomes one U+FFFD, the bytes EF BF BD, and the letter after it
    // survives. The reader must not swallow the b while looking for the second half of a pair.
    EXPECT_EQ(store.ind(1).name,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c");
    EXPECT_EQ(store.ind(1).sex, "F\xEF\xBF\xBD");
    // A leading surrogate at the very end.
    loadText(store, utf16(u"0 @I1@ INDI\r\n1 SEX F\xD800", false, false));
    EXPECT_EQ(store.ind(1).sex, "F\xEF\xBF\xBD");
}

TEST(GedcomReader, Utf16AcrossTheReadersBlocks) {
    // The reader reads 256 KiB of the file at a time. Pad the first note so
    // that a surrogate pair, and later a CR LF, lie across a block's end.
    const size_t block = 1 << 18;
    std::u16string head = u"0 @I1@ INDI\r\n1 NOTE ";
    // A block holds 131072 units. The mark takes one, the head 20 and the leading surrogate one,
    // which leaves 131050 letters. The leading surrogate then fills the last two bytes of the
    // first block and the trailing one starts the second.
    std::u16string text = head + std::u16string(block / 2 - 1 - head.size() - 1, u'n') + u"\U0001D50A\r\n1 SEX F\r\n";
    ASSERT_EQ(2 + 2 * text.find(u'\xD835'), block - 2);  // after the mark, on the block's last two bytes
    // In the second block 19 units come before the first o: the trailing surrogate, a line end,
    // SEX F, another line end and the OCCU tag with its blank. One more is needed for the CR at
    // the block's end, hence 20 fewer letters than a block has units.
    text += u"1 OCCU " + std::u16string(block / 2 - 20, u'o') + u"\r\n0 @I2@ INDI\r\n";
    std::string s = utf16(text, true, true);
    ASSERT_EQ(s.substr(2 * block - 2, 4), std::string("\r\0\n\0", 4));
    // The cross-references repeat, since only the number of records matters: with the two above
    // they make 200 level-0 lines, enough for reports at the 80th and the 160th. No mark is
    // written, as this text goes into the middle of the file.
    for (int i = 3; i <= 200; ++i) s += utf16(u"0 @I" + std::u16string(1, u'0' + i % 10) + u"@ INDI\r\n", true, false);
    RecordStore store;
    auto l = loadText(store, s);
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(store.ind(1).note().size(), block / 2 - 1 - head.size() - 1 + 4);
    EXPECT_EQ(store.ind(1).note().substr(store.ind(1).note().size() - 4), "\xF0\x9D\x94\x8A");
    EXPECT_EQ(store.ind(1).sex, "F");
    EXPECT_EQ(store.ind(1).occupation().size(), block / 2 - 20);
    EXPECT_EQ(store.IndividualCount, 200);
    // Progress counts the file's bytes: in order, within the file.
    ASSERT_EQ(l.progressReports.size(), 2u);
    EXPECT_LE(l.progressReports[0], l.progressReports[1]);
    // The 80th record lies beyond both padded blocks, so even the first report must be past them.
    // A count of the converted UTF-8 bytes would be only about half as large.
    EXPECT_GT(l.progressReports[0], static_cast<int64_t>(2 * block));
    EXPECT_LE(l.progressReports[1], static_cast<int64_t>(s.size()));
}

TEST(GedcomReader, SlotLimits) {
    std::vector<std::string> ls = {"0 @I1@ INDI"};
    for (int i = 1; i <= 12; ++i) ls.push_back("1 FAMS @F" + std::to_string(i) + "@");
    ls.push_back("0 @F1@ FAM");
    for (int i = 1; i <= 21; ++i) ls.push_back("1 CHIL @I" + std::to_string(i) + "@");
    // A CHIL without any pointer. Under the limits it is the 22nd line and is left out, with a
    // message that has no pointer to show. Read whole, it takes slot 22 and reports error 5.
    ls.push_back("1 CHIL");
    RecordStore store;
    // Reading the whole file is the default, so tests of the limits switch it off before the load.
    store.wholeFile = false;
    auto l = loadText(store, TempGedcom::lines(ls));
    EXPECT_EQ(store.ind(1).spouseFamilyCount, 10);
    EXPECT_EQ(store.ind(1).spouseFamilyNumbers[10], 10);
    // The messages below give the number 11 twice, for @F11@ and for @F12@, because a line left
    // out does not raise the count.
    EXPECT_EQ(store.fam(1).childCount, 20);
    // Each line left out names its record and what it pointed at.
    EXPECT_EQ(l.messages, (std::vector<std::string>{
                              "Individual I1 has more than 10 families; family 11, @F11@, is not shown.",
                              "Individual I1 has more than 10 families; family 11, @F12@, is not shown.",
                              "Family F1 has more than 20 children; child 21, @I21@, is not shown.",
                              "Family F1 has more than 20 children; child 21 is not shown.",
                          }));

    // Read whole, the default, nothing is left out.
    store.wholeFile = true;
    auto whole = loadText(store, TempGedcom::lines(ls));
    EXPECT_EQ(whole.messages, (std::vector<std::string>{"Error no:  5 Invalid procedure call or argument"}));
    EXPECT_EQ(store.ind(1).spouseFamilyCount, 12);
    EXPECT_EQ(store.fam(1).childCount, 22);
    EXPECT_EQ(store.fam(1).childNumbers[21], 21);
}

TEST(GedcomReader, FileThatCannotBeOpened) {
    RecordStore store;
    // A record is put in first, so the count of 0 below proves that a load that cannot open its
    // file still empties the store.
    store.addIndividual(1);
    auto l = loadInto(store, "/nonexistent/dir/none.ged");
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0], "Error no:  53 File not found");
    EXPECT_EQ(store.IndividualCount, 0);
    EXPECT_EQ(l.ends, 1);

    auto d = loadInto(store, std::filesystem::temp_directory_path().string());
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0], "Error no:  75 Path/File access error");

    if (::geteuid() != 0) {  // root reads everything
        TempGedcom f("0 @I1@ INDI\r\n");
        ::chmod(f.path().c_str(), 0);
        auto p = loadInto(store, f.path());
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0], "Error no:  75 Path/File access error");
    }
}

TEST(GedcomReader, EmptyFileGivesEmptyStoreSilently) {
    RecordStore store;
    auto l = loadText(store, "");
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(store.IndividualCount, 0);
    EXPECT_EQ(store.FamilyCount, 0);
    EXPECT_EQ(l.length, 0);
}

TEST(GedcomReader, BinaryGarbageAndHugeLines) {
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string junk;
    for (int i = 0; i < 200000; ++i) junk.push_back(static_cast<char>(rng() & 0xFF));
    RecordStore store;
    loadText(store, junk);  // must simply end
    EXPECT_EQ(store.CurrentIndividual, 1);

    // The name is 1 MiB long, four times the reader's block, so one line has to be put together
    // from several reads.
    std::string big = "0 @I1@ INDI\r\n1 NAME " + std::string(1 << 20, 'x') + "\r\n1 SEX F\r\n";
    loadText(store, big);
    EXPECT_EQ(store.ind(1).name.size(), 1u << 20);
    EXPECT_EQ(store.ind(1).sex, "F");
}

TEST(GedcomReader, IndividualLimit) {
    std::string s;
    for (int i = 1; i <= kMaxIndividuals + 1; ++i)
        s += "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME N" + std::to_string(i) + "\r\n";
    RecordStore store;
    store.wholeFile = false;
    auto l = loadText(store, s);
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0], "Maximum no. of individuals (40000) has been exceeded. Truncating...");
    EXPECT_EQ(store.IndividualCount, kMaxIndividuals);
    // The NAME of the person left out must not overwrite that of the last one kept. Asking for the
    // position after it gives an empty record.
    EXPECT_EQ(store.ind(kMaxIndividuals).name, "N40000");
    EXPECT_EQ(store.ind(kMaxIndividuals + 1).name, "");
}

TEST(GedcomReader, SourceLimitMessageOnce) {
    std::string s;
    // Three sources too many, so a message for each one skipped would show up as three instead of
    // one.
    for (int i = 1; i <= kMaxSources + 3; ++i) s += "0 @S" + std::to_string(i) + "@ SOUR\r\n";
    RecordStore store;
    store.wholeFile = false;
    auto l = loadText(store, s);
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0], "Maximum no. of sources (4000) has been exceeded. Truncating...");
    EXPECT_EQ(store.SourceCount, kMaxSources);
}

// Answers the limit box: one answer per limit met, in order; true is
// "Read the whole file".
struct ChoosingListener : tovel::test::RecordingListener {
    std::vector<bool> answers;
    size_t asked = 0;
    // Once the answers are used up it returns false, which keeps the limit, and asked stays where
    // it is.
    bool readWholeFile() override { return asked < answers.size() && answers[asked++]; }
};

// Numbers run from firstNumber to firstNumber + n - 1, and each name repeats its number.
// individuals(40000, 2) gives @I2@ to @I40001@, which lets a test write its own first person.
std::string individuals(int n, int firstNumber = 1) {
    std::string s;
    for (int i = firstNumber; i < firstNumber + n; ++i)
        s += "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME N" + std::to_string(i) + "\r\n";
    return s;
}

TEST(GedcomReader, WholeFileHasNoLimits) {
    std::vector<std::string> ls = {"0 @I1@ INDI"};
    for (int i = 1; i <= 12; ++i) ls.push_back("1 FAMS @F" + std::to_string(i) + "@");
    for (int i = 1; i <= 12; ++i) {
        ls.push_back("0 @F" + std::to_string(i) + "@ FAM");
        ls.push_back("1 HUSB @I1@");
    }
    // These lines fall under @F12@, the last family opened, so all 23 children belong to family
    // 12.
    for (int i = 1; i <= 23; ++i) ls.push_back("1 CHIL @I" + std::to_string(i) + "@");
    std::string text = TempGedcom::lines(ls) + individuals(kMaxIndividuals, 2);
    for (int i = 1; i <= kMaxSources + 1; ++i) text += "0 @S" + std::to_string(i) + "@ SOUR\r\n";

    RecordStore store;
    store.wholeFile = true;
    auto l = loadText(store, text);
    EXPECT_TRUE(l.messages.empty());
    EXPECT_TRUE(store.wholeFile);
    EXPECT_EQ(store.IndividualCount, kMaxIndividuals + 1);
    EXPECT_EQ(store.ind(kMaxIndividuals + 1).name, "N40001");
    EXPECT_EQ(store.SourceCount, kMaxSources + 1);
    const IndividualRecord& r = store.ind(1);
    ASSERT_EQ(r.spouseFamiliesInUse(), 12);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(r.spouseFamilyIndexes[static_cast<size_t>(k)], k) << k;
    const FamilyRecord& f = store.fam(12);
    ASSERT_EQ(f.childrenInUse(), 23);
    EXPECT_EQ(f.childIndexes[23], 23);
    EXPECT_EQ(f.childNumbers[21], 21);
    EXPECT_EQ(f.childIndexes[24], 0);               // beyond the slots held
    EXPECT_EQ(store.ind(23).parentFamilyIndex, 0);  // no FAMC line: only the family names the child

    // The same file under the limits, for comparison.
    store.wholeFile = false;
    auto limited = loadText(store, text);
    EXPECT_EQ(store.IndividualCount, kMaxIndividuals);
    EXPECT_EQ(store.ind(1).spouseFamiliesInUse(), 10);
    EXPECT_EQ(store.fam(12).childrenInUse(), 20);
    EXPECT_EQ(limited.messages.size(), 2u + 3u + 2u);  // 2 FAMS and 3 CHIL lines, two limits
}

TEST(GedcomReader, LimitBoxChoosesTheWholeFile) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<bool> answers;
        std::vector<std::string> messages;
        int begins;  // 2 when the file was read again
        int32_t individuals, sources, spouseFamilies;
    };
    const std::string indLimit = "Maximum no. of individuals (40000) has been exceeded. Truncating...";
    const std::string souLimit = "Maximum no. of sources (4000) has been exceeded. Truncating...";
    std::string sources;
    for (int i = 1; i <= kMaxSources + 1; ++i) sources += "0 @S" + std::to_string(i) + "@ SOUR\r\n";
    // @I0@ comes before the 40001 people of many and takes position 1. The last row therefore
    // expects kMaxIndividuals + 2 people and finds the eleven families on ind(1).
    std::string elevenFams = "0 @I0@ INDI\r\n";
    for (int i = 1; i <= 11; ++i) elevenFams += "1 FAMS @F" + std::to_string(i) + "@\r\n";
    const std::string many = individuals(kMaxIndividuals + 1);
    // What decides between reading on and starting again is whether anything was already left out
    // when the answer is yes. In the first row the limit is met with nothing lost, so one begin is
    // enough. In the third, sources were skipped after a no, and in the fourth a FAMS line was
    // dropped without a question, so the file has to be read again from the start.
    const Case cases[] = {
        {"nothing left out yet: reads on", many, {true}, {indLimit}, 1, kMaxIndividuals + 1, 0, 0},
        {"OK keeps the limit", many, {false}, {indLimit}, 1, kMaxIndividuals, 0, 0},
        {"sources skipped before: read again",
         sources + many,
         {false, true},
         {souLimit, indLimit},
         2,
         kMaxIndividuals + 1,
         kMaxSources + 1,
         0},
        {"a FAMS line left out before: read again",
         elevenFams + many,
         {true},
         {"Individual I0 has more than 10 families; family 11, @F11@, is not shown.", indLimit},
         2,
         kMaxIndividuals + 2,
         0,
         11},
    };
    for (const Case& c : cases) {
        RecordStore store;
        store.wholeFile = false;
        ChoosingListener l;
        l.answers = c.answers;
        TempGedcom f(c.text);
        readGedcom(f.path(), store, l);
        // In the rows read twice each message appears once: the second reading has no limits and
        // so repeats none of them.
        EXPECT_EQ(l.messages, c.messages) << c.name;
        EXPECT_EQ(l.begins, c.begins) << c.name;
        // Starting over announces a second begin but no end for the reading given up.
        EXPECT_EQ(l.ends, 1) << c.name;
        // The last answer in each row is the one that settles the mode, so the store must end with
        // that value.
        EXPECT_EQ(store.wholeFile, c.answers.back()) << c.name;
        EXPECT_EQ(store.IndividualCount, c.individuals) << c.name;
        EXPECT_EQ(store.SourceCount, c.sources) << c.name;
        EXPECT_EQ(store.ind(1).spouseFamiliesInUse(), c.spouseFamilies) << c.name;
        EXPECT_FALSE(store.individualLimitWarned && store.wholeFile) << c.name;
    }
}

TEST(GedcomReader, ProgressEveryEightiethLevel0Line) {
    std::string s;
    for (int i = 1; i <= 200; ++i) s += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    RecordStore store;
    auto l = loadText(store, s);
    EXPECT_EQ(l.length, static_cast<int64_t>(s.size()));
    // 200 level-0 lines give reports at the 80th and the 160th; the next would come at the 240th.
    ASSERT_EQ(l.progressReports.size(), 2u);
    EXPECT_LE(l.progressReports[0], l.progressReports[1]);
    EXPECT_LE(l.progressReports[1], static_cast<int64_t>(s.size()));
}

// The window's Cancel: the load stops at the progress report where it is
// asked, ends as every load does, and says nothing of the part not read.
TEST(GedcomReader, ListenerStopsTheLoad) {
    struct Stopping : tovel::test::RecordingListener {
        // Turns true with the first progress report, so the load is stopped at the earliest point
        // where there is something to see.
        bool cancelled() override { return !progressReports.empty(); }
    };
    // No trailer and a character set of no one's: both would be told of a whole read.
    std::string s = "0 HEAD\r\n1 CHAR NOSUCH\r\n";
    for (int i = 1; i <= 300; ++i) s += "0 @I" + std::to_string(i) + "@ INDI\r\n1 FAMS @F1@\r\n";
    s += "0 @F1@ FAM\r\n1 HUSB @I1@\r\n";
    TempGedcom file(s);
    RecordStore store;
    Stopping l;
    readGedcom(file.path(), store, l);
    EXPECT_EQ(l.begins, 1);
    EXPECT_EQ(l.ends, 1);
    EXPECT_EQ(l.progressReports.size(), 1u);
    EXPECT_EQ(l.incomplete, 0);
    EXPECT_TRUE(l.messages.empty());
    // The 80th level-0 line, HEAD the first, is read before the load stops.
    EXPECT_EQ(store.IndividualCount, 79);
    // The family stands after all the people and is not reached, so the FAMS pointers of those
    // already read have nothing to lead to.
    EXPECT_EQ(store.FamilyCount, 0);
    EXPECT_EQ(store.CurrentIndividual, 1);
}

TEST(GedcomReader, RecordsNumberedZero) {
    // A pointer written with digits reaches the record numbered 0; a family
    // without WIFE, a child without FAMC, and @FAM1@ reach nothing.
    RecordStore store;
    loadText(store, TempGedcom::lines({"0 @I0000@ INDI", "1 FAMS @F0000@", "0 @I1@ INDI", "1 FAMC @F0000@",
                                       "0 @I2@ INDI", "1 FAMC @FAM1@", "0 @F0000@ FAM", "1 HUSB @I0000@", "1 CHIL @I1@",
                                       "0 @F1@ FAM", "1 HUSB @I1@"}));
    // @F0000@ is the first family, so the index is 1 although its number is 0. That is what keeps
    // a record numbered 0 apart from an index of 0, which means no record.
    EXPECT_EQ(store.ind(1).spouseFamilyIndexes[1], 1);
    EXPECT_EQ(store.ind(2).parentFamilyIndex, 1);
    EXPECT_TRUE(store.ind(2).hasParentFamily());
    EXPECT_EQ(store.ind(1).parentFamilyIndex, 0);
    EXPECT_FALSE(store.ind(1).hasParentFamily());
    // Family 2 is @F1@, but @FAM1@ is not its name, so the digit they share must not link them.
    EXPECT_EQ(store.ind(3).parentFamilyIndex, 0);
    EXPECT_FALSE(store.ind(3).hasParentFamily());
    EXPECT_EQ(store.fam(1).husbandIndex, 1);
    EXPECT_EQ(store.fam(2).wifeIndex, 0);
    EXPECT_FALSE(store.fam(2).hasWife());
}

TEST(GedcomReader, SecondLoadReplacesHeader) {
    RecordStore store;
    loadText(store, TempGedcom::lines({"0 HEAD", "1 DATE 1 JAN 2001", "1 CHAR UTF-8"}));
    EXPECT_EQ(store.HeaderDate, "1 JAN 2001");
    loadText(store, TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5"}));
    // The second file gives neither a date nor a character set, so a value left from the first
    // load would show here.
    EXPECT_EQ(store.HeaderDate, "");
    EXPECT_EQ(store.CharacterSet, "");
    EXPECT_EQ(store.GedcomVersion, "5.5");
}

}  // namespace

// Any level-1 DEAT line records a death, whatever follows it; a DEAT below
// another tag, or none at all, does not.
TEST(GedcomReader, DeathRecordedByAnyDeathLine) {
    struct Case {
        std::vector<std::string> lines;
        bool recorded;
        const char* date;
    } cases[] = {
        {{"1 DEAT Y"}, true, ""},
        {{"1 DEAT", "2 PLAC York"}, true, ""},
        {{"1 DEAT", "2 DATE 1 MAR 1900"}, true, "1 MAR 1900"},
        {{"1 DEAT", "2 DATE ABT 1900"}, true, "ABT 1900"},
        {{"1 BIRT", "2 DATE 1850"}, false, ""},
        {{"1 EVEN", "2 DEAT Y"}, false, ""},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME Ann /Lee/"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        RecordStore store;
        loadText(store, TempGedcom::lines(lines));
        EXPECT_EQ(store.ind(1).deathRecorded, c.recorded) << c.lines.size();
        EXPECT_EQ(store.ind(1).deathDate, c.date);
        // There is no second person. The empty record handed out for a position beyond the last
        // must not have picked up the mark.
        EXPECT_FALSE(store.ind(2).deathRecorded);
    }
}
