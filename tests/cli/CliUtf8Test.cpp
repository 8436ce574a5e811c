// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli --utf8: the texts as the windows show them, instead of the stored bytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::firstThreeFields;
using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// Runs list and page on files in several character sets, with and without --utf8. Without the
// option the output keeps the bytes of the file's own set; with it the same text comes out as
// UTF-8. Surnames are put in capitals in either case, so the casing has to know the character set
// too. The option may stand before the command or after its arguments.
const std::string kFixtures = TOVEL_FIXTURES "/";

TEST(CliUtf8, DecodesByTheFilesCharacterSet) {
    // Some literals are split in the middle of a name because a hex escape takes in all hex digits
    // that follow: "\x8E" directly before "EK" would swallow the E. In ANSEL the accent byte comes
    // before its letter, so the capital U follows E8, while UTF-8 has one combined character.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        // Stored bytes without the option, cased in the file's code page.
        {{"list", kFixtures + "windows1252.ged", "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tM\xDCLLER, Jos\xE9\t\n2\tL\xC9V\xCAQUE, Fran\xE7ois\t\n"
         "3\t\x8EI\x8E"
         "EK, \x8Aime\t\n"},
        {{"--utf8", "list", kFixtures + "windows1252.ged", "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tM\xC3\x9CLLER, Jos\xC3\xA9\t\n"
         "2\tL\xC3\x89V\xC3\x8AQUE, Fran\xC3\xA7ois\t\n3\t\xC5\xBDI\xC5\xBD"
         "EK, \xC5\xA0ime\t\n"},
        {{"list", kFixtures + "ansel.ged", "ALLINDS", "--utf8", "--surname-style", "1"},
         "All individuals\nNumber\tIndividual\t\n1\tM\xC3\xBCller, Jos\xC3\xA9\t\n"
         "2\tDvo\xC5\x99\xC3\xA1k, Anton\xC3\xADn\t\n3\tNguy\xE1\xBB\x85n, Tr\xE1\xBA\xA5n\t\n"},
        {{"list", kFixtures + "ansel.ged", "ALLINDS"},
         "All individuals\nNumber\tIndividual\t\n1\tM\xE8ULLER, Jos\xE2"
         "e\t\n2\tDVO\xE9R\xE2"
         "AK, Anton\xE2in\t\n"
         "3\tNGUY\xE3\xE4"
         "EN, Tr\xE3\xE2"
         "an\t\n"},
        {{"--utf8", "page", kFixtures + "ansel.ged", "NOT", "1"},
         "Note 1\nItem\tDetails\t\nNo.\tN1\t\nNote\tFirst line\r\n\xC3\x86r\xC3\xB8 \xC5\x81\xC4\x85 and more\t\n"},
        {{"--utf8", "page", kFixtures + "padded.ged", "IND", "3"},
         "BJ\xC3\x98RK, K. (3)\nItem\tDetails\t\nNo.\t 3\t\nName\tBJ\xC3\x98RK, Kari\t\nSex\tF\t\nOcc\t\t\n"
         "Birth date\t6 JUN 1875\t\nBirth place\t\t\nDeath date\t\t\nFamc\t 1\t\nAge \t 149 if alive\t\n"},
        // UTF-8 and UTF-16 files are UTF-8 already.
        {{"--utf8", "list", kFixtures + "utf16be.ged", "ALLMARR"},
         "All marriages and places\nNumber\tMarriage and place\t\n1\t7 JUL 1872  Troms\xC3\xB8\t\n"},
        {{"list", kFixtures + "utf16be.ged", "ALLMARR"},
         "All marriages and places\nNumber\tMarriage and place\t\n1\t7 JUL 1872  Troms\xC3\xB8\t\n"},
    };
    for (const auto& c : cases) {
        // The page of Kari shows an age, so the day must be fixed: from 6 JUN 1875 to 1 JUL 2024
        // is 149 years.
        auto r = runCli(c.args, "TOVEL_TODAY=2024-07-01");
        EXPECT_EQ(r.status, 0) << c.args[1];
        // Searched among all arguments, since --utf8 may come first and push the command to second
        // place.
        const bool list = std::find(c.args.begin(), c.args.end(), "list") != c.args.end();
        EXPECT_EQ(list ? firstThreeFields(r.out) : r.out, c.out) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliUtf8, CodePage437) {
    // The CHAR line selects the code page: there 0x81 is a small u with diaeresis and 0x82 an e
    // with acute accent.
    TempGedcom f(TempGedcom::lines({"0 HEAD", "1 CHAR IBMPC", "0 @I1@ INDI", "1 NAME Jos\x82 /M\x81ller/"}));
    // The capital of 0x81 is 0x9A in this code page, so casing changes the byte even though
    // nothing is converted.
    EXPECT_EQ(firstThreeFields(runCli({"list", f.path(), "ALLINDS"}).out),
              "All individuals\nNumber\tIndividual\t\n1\tM\x9ALLER, Jos\x82\t\n");
    EXPECT_EQ(firstThreeFields(runCli({"list", f.path(), "ALLINDS", "--utf8"}).out),
              "All individuals\nNumber\tIndividual\t\n1\tM\xC3\x9CLLER, Jos\xC3\xA9\t\n");
}

}  // namespace
