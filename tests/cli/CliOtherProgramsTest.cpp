// SPDX-License-Identifier: GPL-3.0-or-later
// Files as other programs write them, read through tovel-cli and checked whole:
// cross-references of every form, second names and events, suffixes, notes on
// their record line, GEDCOM 7 and its GEDZIP archives.
#include <gtest/gtest.h>

#include "RunCli.h"

using tovel::test::firstThreeFields;
using tovel::test::runCli;

namespace other_programs {

const std::string kDir = TOVEL_FIXTURES "/";

struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string err;
};

void check(const Case& c) {
    auto r = runCli(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(r.status, 0) << line;
    EXPECT_EQ(c.args[0] == "list" ? firstThreeFields(r.out) : r.out, c.out) << line;
    EXPECT_EQ(r.err, c.err) << line;
}

TEST(CliOtherPrograms, CrossReferencesOfEveryForm) {
    const std::string f = kDir + "xrefs.ged";
    const Case cases[] = {
        {{"list", f, "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tDUPONT, Jean\t\n2\tCURIE, Marie\t\n3\tDUPONT, Paul\t\n"
         "4\tDIGITLESS, Anne\t\n5\tDUPONT, Luc\t\n6\tONLINE, Rose\t\n7\tONLINE, Abel\t\n",
         ""},
        // Every family names the partners its HUSB and WIFE lines point to;
        // @VOID@ points at nobody.
        {{"list", f, "ALLFAMS"},
         "All families\nNumber\tFamily\t\n1\tDUPONT, Jean & CURIE, Marie\t\n2\tDUPONT, Paul & DIGITLESS, Anne\t\n"
         "3\tONLINE, Abel & ?\t\n",
         ""},
        {{"page", f, "IND", "3"},
         "DUPONT, P. (3)\nItem\tDetails\t\nNo.\t 3\t\nName\tDUPONT, Paul\t\nSex\t\t\nOcc\t\t\nBirth date\t\t\n"
         "Birth place\t\t\nDeath date\t\t\nFams 1\t 2\t\nFamc\t 1\t\nAge \tCannot calculate\t\n",
         ""},
        {{"page", f, "FAM", "3"},
         "Family (3)\nItem\tDetails\t\nNo.\t3\t\nHusband\tONLINE, Abel\t7\nWife\t?\t0\nChild 1\tRose\t6\n"
         "Marr. date\t\t\nMarr. place\t\t\nDivorce?\tNo\t\n",
         ""},
        // Twelve digits are read whole: no overflow, shown as written.
        {{"page", f, "SOU", "2"},
         "Source (S152733931770)\nItem\tDetails\t\nNo.\tS152733931770\t\nTitle\tOnline tree\t\nAuthor\t\t\nPubl\t\t\n"
         "Note\t\t\n",
         ""},
        {{"page", f, "NOT", "1"},
         "Note 1\nItem\tDetails\t\nNo.\tN1\t\nNote\tWritten on the record line\r\nand continued\t\n",
         ""},
        {{"counts", f, "1"}, "Children: 2  Spouses: 2  maxGen: 2\n", ""},
    };
    for (const auto& c : cases) check(c);
}

TEST(CliOtherPrograms, FirstNameAndFirstEventsAndSuffixes) {
    const std::string f = kDir + "nicknames.ged";
    const Case cases[] = {
        // The nickname and the married name that follow do not replace the
        // first name; an empty NAME line does not count as the first.
        {{"list", f, "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tSMITH, Robert James\t\n2\tDOE, Jane\t\n"
         "3\tSOPRANO, Anthony John Jr.\t\n4\tBLYTHE, William Jefferson II\t\n",
         ""},
        {{"list", f, "ALLINDS", "--surname-style", "1", "--surname-posn", "1"},
         "All individuals\nNumber\tIndividual\t\n1\tRobert James Smith\t\n2\tJane Doe\t\n"
         "3\tAnthony John Soprano Jr.\t\n4\tWilliam Jefferson Blythe II\t\n",
         ""},
        // The first birth keeps its date and place; the first death gives its
        // place and no date: the second death's date is another account.
        {{"page", f, "IND", "1"},
         "SMITH, R. J. (1)\nItem\tDetails\t\nNo.\t 1\t\nName\tSMITH, Robert James\t\nSex\tM\t\nOcc\t\t\n"
         "Birth date\t2 MAR 1901\t\nBirth place\tLeeds\t\nDeath date\t\t\nFams 1\t 1\t\n"
         "Age \tdeceased\t\n"
         // Then every fact the rows above leave out, the alternatives named so.
         "Death place\tHull\t\nAlso known as\tBob\t\n  Type\taka\t\nBirth (alternative)\t1902, York\t\n"
         "Death (alternative)\t5 MAY 1970, Bath\t\n",
         ""},
        {{"list", f, "ALLDEAT"},
         "All deaths and places\nNumber\tDeaths\t\n1\t  Hull\t\n2\t  \t\n3\t  \t\n4\t  \t\n",
         ""},
        {{"list", f, "ALLMARR"},
         "All marriages and places\nNumber\tMarriage and place\t\n1\t1 JUN 1925  Leeds\t\n",
         ""},
        {{"page", f, "IND", "3", "--surname-style", "3"},
         "/Soprano/, A. J. Jr. (3)\nItem\tDetails\t\nNo.\t 3\t\nName\t/Soprano/, Anthony John Jr.\t\nSex\tM\t\n"
         "Occ\t\t\nBirth date\t\t\nBirth place\t\t\nDeath date\t\t\nFamc\t 1\t\nAge \tCannot calculate\t\n",
         ""},
    };
    for (const auto& c : cases) check(c);
}

TEST(CliOtherPrograms, ContinuationsFirstEventsCrossReferencesAndNames) {
    const std::string f = kDir + "continuations.ged";
    const Case cases[] = {
        // Mary's surname trimmed inside its slashes, John's tab one blank; Kurt's surname, split by a CONC in the
        // middle of its U+00DC, is whole; the record without a cross-reference is read.
        {{"list", f, "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tSMITH, Mary\t\n2\tSMITH, John\t\n3\tM\xC3\x9C"
         "LLER, Kurt\t\n4\tNOBODY, Ann\t\n",
         ""},
        // Each occupation whole, with its CONC and CONT.
        {{"list", f, "ALLOCCU"},
         "All occupations\nNumber\tOccupation\t\n1\tFarmer and miller\t\n2\tCarpenter and joiner "
         "(retired)\t\n3\tWeaver\t\n4\t\t\n",
         ""},
        // The first birth gives 1880 and no place (Ohio is the later birth's); the census, residence and death place
        // continuations make no note.
        {{"page", f, "IND", "1"},
         "SMITH, M. (1)\nItem\tDetails\t\nNo.\t 1\t\nName\tSMITH, Mary\t\nSex\tF\t\nOcc\tFarmer and miller\t\nBirth "
         "date\t1880\t\nBirth place\t\t\nDeath date\t\t\nFams 1\t 1\t\nAge \tdeceased\t\nNote \t@NoTe ref@\t\n"
         // The continued values whole on the fact rows.
         "Death place\tSpringfield, Ohio\t\nResidence\tOhio\t\n  Note\tDistrict: 193, ward 4\t\n"
         "Census\tEnumerationDistrict: 193\t\nBirth (alternative)\t1882, Ohio\t\n",
         ""},
        // The family whose cross-reference holds a blank has its partners; the first marriage's place, no date.
        {{"page", f, "FAM", "1"},
         "Family (1)\nItem\tDetails\t\nNo.\t1\t\nHusband\tSMITH, John\t2\nWife\tSMITH, Mary\t1\nMarr. date\t\t\nMarr. "
         "place\tLeeds\t\nDivorce?\tNo\t\nMarriage (alternative)\t1905\t\n",
         ""},
        {{"page", f, "SOU", "1"},
         "Source (S1)\nItem\tDetails\t\nNo.\tS1\t\nTitle\tParish register of Saint "
         "Mary\t\nAuthor\t\t\nPubl\t\t\nNote\t\t\n",
         ""},
        // The note named with a blank is read, numbered 0 as digitless ones are.
        {{"page", f, "NOT", "1"}, "Note 1\nItem\tDetails\t\nNo.\tN0\t\nNote\tA note\r\nwith two lines\t\n", ""},
    };
    for (const auto& c : cases) check(c);
}

TEST(CliOtherPrograms, DatesAsProgramsWriteThem) {
    const std::string f = kDir + "dates.ged";
    const std::string head = "Sex\t\t\nOcc\t\t\n";
    const Case cases[] = {
        // A qualifier with a full stop is its word; the dates are shown as written.
        {{"page", f, "IND", "1"},
         "PAF, A. (1)\nItem\tDetails\t\nNo.\t 1\t\nName\tPAF, Abel\t\n" + head +
             "Birth date\tABT. 1850\t\nBirth place\t\t\nDeath date\tbef. 3 MAR 1900\t\nAge \tunder 50 at death\t\n",
         ""},
        // Born 12 March 1726 as the year is counted now.
        {{"page", f, "IND", "2"},
         "DUAL, D. (2)\nItem\tDetails\t\nNo.\t 2\t\nName\tDUAL, Dora\t\n" + head +
             "Birth date\t12 MAR 1725/26\t\nBirth place\t\t\nDeath date\t1 APR 1790\t\nAge \t 64 at death\t\n",
         ""},
        {{"page", f, "IND", "3"},
         "ROMA, G. (3)\nItem\tDetails\t\nNo.\t 3\t\nName\tROMA, Gaius\t\n" + head +
             "Birth date\t15 MAR 200 B.C.\t\nBirth place\t\t\nDeath date\t\t\nAge \tCannot calculate\t\n",
         ""},
    };
    for (const auto& c : cases) check(c);
}

// Every character set a program names is read as itself; the texts are
// printed as stored unless --utf8.
TEST(CliOtherPrograms, CharacterSetsThroughIconv) {
    struct Set {
        const char* file;
        std::string name, place;
    };
    const Set sets[] = {
        {"macintosh.ged", "M\xC3\x9CLLER, Zo\xC3\xA9", "K\xC3\xB6ln"},
        {"cp1250.ged", "DVO\xC5\x98\xC3\x81K, \xC5\x81ucja", "Plze\xC5\x88"},
        {"iso8859-2.ged", "DVO\xC5\x98\xC3\x81K, \xC5\x81ucja", "Plze\xC5\x88"},
        {"koi8r.ged", "\xD0\x9F\xD0\x95\xD0\xA2\xD0\xA0\xD0\x9E\xD0\x92, \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
        // Without CHAR, valid UTF-8 is UTF-8.
        {"nochar-utf8.ged", "BRONT\xC3\x8B, Zo\xC3\xAB", ""},
    };
    for (const Set& set : sets) {
        const std::string f = kDir + set.file;
        check({{"list", f, "ALLINDS", "--utf8"}, "All individuals\nNumber\tIndividual\t\n1\t" + set.name + "\t\n", ""});
        check({{"list", f, "ALLBIRT", "--utf8"},
               "All births and places\nNumber\tBirth and place\t\n1\t  " + set.place + "\t\n",
               ""});
    }
    // Stored as the file has it: the cased name in the file's own bytes.
    check({{"list", kDir + "cp1250.ged", "ALLINDS"},
           "All individuals\nNumber\tIndividual\t\n1\tDVO\xD8\xC1K, \xA3ucja\t\n",
           ""});
    // An unknown name is read as Windows-1252, and said once.
    check({{"list", kDir + "unknowncharset.ged", "ALLINDS", "--utf8"},
           "All individuals\nNumber\tIndividual\t\n1\tM\xC3\x9CLLER, Zo\xC3\xA9\t\n",
           "message: The character set MYSTERY-42 is not known: its texts are read as Windows-1252.\n"});
}

TEST(CliOtherPrograms, NotesEscapesAndVoidPointers) {
    const std::string f = kDir + "notes551.ged";
    const Case cases[] = {
        // "@@" is one "@" everywhere in a 5.5.1 file; FAMC @VOID@ is no parent family.
        {{"page", f, "IND", "1"},
         "MAIL@BOX, A. (1)\nItem\tDetails\t\nNo.\t 1\t\nName\tMAIL@BOX, Ann\t\nSex\t\t\nOcc\tClerk at @home\t\n"
         "Birth date\t\t\nBirth place\t\t\nDeath date\t\t\nAge \tCannot calculate\t\nNote \t@N1@\t\n",
         ""},
        {{"page", f, "SOU", "1"},
         "Source (S1)\nItem\tDetails\t\nNo.\tS1\t\nTitle\tLetters @ the post\t\nAuthor\t\t\nPubl\t\t\nNote\t@N2@\t\n",
         ""},
        {{"list", f, "ALLNOTS"},
         "All notes\nNumber\tNotes\t\n1\tThe first line of the note, which goes on\r\nSecond line with @ sign\t\n"
         "2\tA shared note\t\n",
         ""},
    };
    for (const auto& c : cases) check(c);
}

TEST(CliOtherPrograms, Gedcom7AndItsArchives) {
    const std::string header = "Version: 7.0\r\nDate: Unknown\r\nChar set: Unknown\r\n";
    const std::string empty = "Version: not available\r\nDate: Unknown\r\nChar set: Unknown\r\n";
    for (const std::string& f : {kDir + "gedcom7.ged", kDir + "gedcom7.gdz"}) {
        const Case cases[] = {
            {{"info", f}, f + " (3 individuals, 1 families)\n" + header, ""},
            // "@@" only at the start of a value; a CHIL @VOID@ is no child.
            {{"page", f, "IND", "2"},
             "MACDONALD, E. (2)\nItem\tDetails\t\nNo.\t 2\t\nName\tMACDONALD, Ewan\t\nSex\tM\t\nOcc\t\t\n"
             "Birth date\t\t\nBirth place\t\t\nDeath date\t\t\nFams 1\t 1\t\nAge \tCannot calculate\t\n"
             "Note \t@handle in a note\r\nsecond line\t\n",
             ""},
            {{"page", f, "FAM", "1"},
             "Family (1)\nItem\tDetails\t\nNo.\t1\t\nHusband\tMACDONALD, Ewan\t2\nWife\tMONTGOMERY, Lucy Maud\t1\n"
             "Child 1\tChester\t3\nChild 2\t?\t0\nMarr. date\t5 JUL 1911\t\nMarr. place\t\t\nDivorce?\tNo\t\n",
             ""},
            {{"list", f, "ALLNOTS"},
             "All notes\nNumber\tNotes\t\n1\tAuthor of a famous novel\r\nwritten in 1908\t\n",
             ""},
        };
        for (const auto& c : cases) check(c);
    }
    // An archive that cannot be opened is a file the run could not read.
    for (const std::string& why : {std::string("damaged.gdz is not a readable zip archive."),
                                   std::string("nogedcom.gdz holds no gedcom.ged: it is not a GEDZIP file.")}) {
        const std::string path = kDir + why.substr(0, why.find(' '));
        auto r = runCli({"info", path});
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.out, path + " (0 individuals, 0 families)\n" + empty);
        EXPECT_EQ(r.err, "message: " + kDir + why + "\nmessage: Cannot open " + path + "\n\n" + kDir + why + "\n");
    }
}

}  // namespace other_programs
