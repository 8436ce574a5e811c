// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli list and page: the framing, the arguments, the settings they honour.
#include <gtest/gtest.h>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::firstThreeFields;
using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// Runs tovel-cli's list and page commands through runCli and compares exit status, standard output
// and standard error with expected text. The tests are table-driven where one check fits many
// command lines, and write a temporary GEDCOM file where the fixtures lack the data needed.
// Between them they cover the layout of both commands, a very long list, an age worked out from a
// date set in the environment, a file that cannot be opened, and rejected arguments.
TEST(CliBrowser, ListAndPageFraming) {
    // Each row is a command line and its exact output. A page line has a label, a value and a
    // third field, which for a relative is the record number: Husband ends in 1, the number John
    // has in ALLINDS. The row with --surname-style before the command and --surname-posn after it
    // shows that options are read on both sides. The last number is too big for 32 bits, yet it is
    // well formed and gives status 0.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"list", kFamilyFixture, "ALLFAMS"},
         "All families\nNumber\tFamily\t\n1\tSMITH, John & JONES, Mary\t\n2\t? & JONES, Mary\t\n"},
        {{"page", kFamilyFixture, "FAM", "1"},
         "Family (1)\nItem\tDetails\t\nNo.\t1\t\nHusband\tSMITH, John William\t1\nWife\tJONES, Mary\t2\n"
         "Child 1\tAnn Eliza\t3\nMarr. date\t1875\t\nMarr. place\tYork\t\nDivorce?\tNo\t\n"},
        {{"page", kFamilyFixture, "NOT", "1"}, "Note 1\nItem\tDetails\t\nNo.\tN12\t\nNote\tFirst\r\nSecond\t\n"},
        {{"--surname-style", "1", "page", kFamilyFixture, "SOU", "1", "--surname-posn", "1"},
         "Source (S7)\nItem\tDetails\t\nNo.\tS7\t\nTitle\tParish register\t\nAuthor\tClerk\t\nPubl\t1900\t\n"
         "Note\tKept at York\t\n"},
        {{"list", kFamilyFixture, "ALLINDS", "--surname-style", "1", "--surname-posn", "1"},
         "All individuals\nNumber\tIndividual\t\n1\tJohn William Smith\t\n2\tMary Jones\t\n3\tAnn Eliza Smith\t\n"},
        // Outside the capacity: the empty record.
        {{"page", kFamilyFixture, "SOU", "4001"},
         "Source (S0)\nItem\tDetails\t\nNo.\tS0\t\nTitle\t\t\nAuthor\t\t\nPubl\t\t\nNote\t\t\n"},
        {{"page", kFamilyFixture, "IND", "-99999999999"},
         "? (0)\nItem\tDetails\t\nNo.\t 0\t\nName\t?\t\nSex\t\t\nOcc\t\t\nBirth date\t\t\nBirth place\t\t\n"
         "Death date\t\t\nAge \tCannot calculate\t\n"},
    };
    for (const auto& c : cases) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        // Lists are cut to three fields because further columns follow, which
        // ListColumnsAndIndexes checks. The choice looks at the first argument only, so a list row
        // that began with an option would be compared uncut.
        EXPECT_EQ(c.args[0] == "list" ? firstThreeFields(r.out) : r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// A list long enough to be made in more than one part (from 100000 rows on,
// where the machine has the cores) prints every row once, in order.
TEST(CliBrowser, ALongListPrintsEveryRowInOrder) {
    // Must stay above the 100000 rows at which the list is split, or the test passes without
    // joining any parts.
    constexpr int kPeople = 120000;
    std::vector<std::string> lines = {"0 HEAD", "1 CHAR UTF-8"};
    std::string expected = "All individuals\nNumber\tIndividual\t\n";
    for (int i = 1; i <= kPeople; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("0 @I" + n + "@ INDI");
        lines.push_back("1 NAME P" + n + " /L\u00E9e/");  // UTF-8, upper-cased in the list
        // The expected text grows with the input, so row 7, written as P7 /Lée/, must come out as
        // number 7 and LÉE, P7. A lost, doubled or misplaced row breaks the match.
        expected += n + "\tL\u00C9E, P" + n + "\t\n";
    }
    lines.push_back("0 TRLR");
    TempGedcom f(TempGedcom::lines(lines));
    for (const char* utf8 : {"", "--utf8"}) {
        std::vector<std::string> args = {"list", f.path(), "ALLINDS"};
        // Only a non-empty entry is added, since a further argument after the list name is a usage
        // error.
        if (*utf8) args.push_back(utf8);
        auto r = runCli(args);
        EXPECT_EQ(r.status, 0) << utf8;
        EXPECT_EQ(r.err, "") << utf8;
        // Compared inside EXPECT_TRUE so that a failure reports two sizes rather than printing
        // over two megabytes of text twice.
        EXPECT_TRUE(firstThreeFields(r.out) == expected)
            << utf8 << ": " << r.out.size() << " bytes, not " << expected.size();
    }
}

TEST(CliBrowser, AgeUsesTodayFromTheEnvironment) {
    TempGedcom f(TempGedcom::lines({"0 @I1@ INDI", "1 BIRT", "2 DATE 1 JAN 1900"}));
    // The second argument sets the environment, which fixes today's date. From 1 January 1900 to 1
    // July 2024 is 124 full years, whatever day the test runs.
    auto r = runCli({"page", f.path(), "IND", "1"}, "TOVEL_TODAY=2024-07-01");
    EXPECT_EQ(r.status, 0);
    // The newlines at both ends pin the whole Age line, while the rest of the page is left open.
    // The record has no death, hence "if alive".
    EXPECT_NE(r.out.find("\nAge \t 124 if alive\t\n"), std::string::npos) << r.out;
}

// A file that cannot be opened gives status 1, but the list's title and column heads are still
// printed. The messages stay off standard output, so a reader of the list never has to filter them
// out.
TEST(CliBrowser, LoadMessagesGoToStderr) {
    auto r = runCli({"list", "/no/such/file.ged", "ALLNOTS"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "All notes\nNumber\tNotes\t\n");
    EXPECT_EQ(r.err,
              "message: Error no:  53 File not found\n"
              "message: Cannot open /no/such/file.ged\n\nError no:  53 File not found\n");
}

TEST(CliBrowser, MalformedCommandLines) {
    // Each row breaks one rule: a missing or extra argument, a page kind given to list or the
    // reverse, a kind in lower case, or a number that is no number, has trailing text or is a bare
    // sign.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"list", kFamilyFixture},
             {"list", kFamilyFixture, "IND"},
             {"list", kFamilyFixture, "allinds"},
             {"list", kFamilyFixture, "ALLINDS", "extra"},
             {"page", kFamilyFixture, "IND"},
             {"page", kFamilyFixture, "ALLINDS", "1"},
             {"page", kFamilyFixture, "IND", "one"},
             {"page", kFamilyFixture, "IND", "1x"},
             {"page", kFamilyFixture, "IND", "-"},
         }) {
        auto r = runCli(args);
        // Status 2 marks a usage error, as distinct from status 1 for a failed load.
        EXPECT_EQ(r.status, 2) << args.size() << " " << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

// The columns a reader needs follow the three fields, and the indexes of
// places, surnames and events, their names in the reader's alphabet
// (Łaskowa beside Laskowski) unless --byte-order keeps the bytes' order.
TEST(CliBrowser, ListColumnsAndIndexes) {
    const std::string f = TOVEL_FIXTURES "/readerlists.ged";
    // The lists can be checked against each other: ALLPLAC gives Devon 3, which is two births and
    // the marriage in ALLEVEN. ALLEVEN numbers its rows by record, so 1 appears twice for the
    // individual and again for the family. With --byte-order Ł goes last, because its UTF-8 lead
    // byte C5 is above the C3 of Ø.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"list", f, "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\tBorn\tDied\n1\tŁASKOWA, Émile\t\t1850\t\n"
         "2\tLASKOWSKI, Eduard\t\t1840\t1901\n3\tØSTERGÅRD, Zoë\t\t1851\t\n4\tLASKOWSKI, Ann\t\t\t\n"},
        {{"list", f, "ALLFAMS"},
         "All families\nNumber\tFamily\t\tMarried\n1\tLASKOWSKI, Eduard & ØSTERGÅRD, Zoë\t\t1870\n"},
        {{"list", f, "ALLBIRT"},
         "All births and places\nNumber\tBirth and place\t\tName\tDate\tPlace\n"
         "1\t3 MAR 1850  Lüneburg\t\tŁASKOWA, Émile\t3 MAR 1850\tLüneburg\n"
         "2\tABT 1840  Devon\t\tLASKOWSKI, Eduard\tABT 1840\tDevon\n"
         "3\t12 JAN 1851  Devon\t\tØSTERGÅRD, Zoë\t12 JAN 1851\tDevon\n4\t  \t\tLASKOWSKI, Ann\t\t\n"},
        {{"list", f, "ALLOCCU"},
         "All occupations\nNumber\tOccupation\t\tName\n1\tMiller\t\tŁASKOWA, Émile\n2\t\t\tLASKOWSKI, Eduard\n"
         "3\t\t\tØSTERGÅRD, Zoë\n4\t\t\tLASKOWSKI, Ann\n"},
        {{"list", f, "ALLPLAC"}, "All places\nNumber\tPlace\t\tEvents\n1\tDevon\t\t3\n2\tLüneburg\t\t2\n"},
        {{"list", f, "ALLSURN"},
         "All surnames\nNumber\tSurname\t\tPeople\n1\tŁaskowa\t\t1\n2\tLaskowski\t\t2\n3\tØstergård\t\t1\n"},
        {{"list", f, "ALLSURN", "--byte-order"},
         "All surnames\nNumber\tSurname\t\tPeople\n1\tLaskowski\t\t2\n2\tØstergård\t\t1\n3\tŁaskowa\t\t1\n"},
        {{"list", f, "ALLEVEN"},
         "All events\nNumber\tEvent\t\tName\tDate\tPlace\n1\tBirth\t\tŁASKOWA, Émile\t3 MAR 1850\tLüneburg\n"
         "1\tOccupation: Miller\t\tŁASKOWA, Émile\t\t\n2\tBirth\t\tLASKOWSKI, Eduard\tABT 1840\tDevon\n"
         "2\tDeath\t\tLASKOWSKI, Eduard\t1901\tLüneburg\n3\tBirth\t\tØSTERGÅRD, Zoë\t12 JAN 1851\tDevon\n"
         "1\tMarriage\t\tLASKOWSKI, Eduard & ØSTERGÅRD, Zoë\t1870\tDevon\n"},
    };
    for (const auto& c : cases) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args[2];
        // The output is compared whole here, so the added columns count too.
        EXPECT_EQ(r.out, c.out) << c.args[2];
        EXPECT_EQ(r.err, "") << c.args[2];
    }
}

}  // namespace
