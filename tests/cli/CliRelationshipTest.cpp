// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli relationship: the answer text as the viewer holds it, the arguments.
#include <gtest/gtest.h>

#include "../relationship/RelationshipFamily.h"
#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// Runs the relationship command of the built tool on small GEDCOM files and compares exit status,
// standard output and standard error. Two positions go in, and the answer comes back with the
// sentence read from A to B, a blank line, and the same tie read from B to A. The blood-relations
// note closes the answer even where nothing was found, so kNote carries its own leading blank line
// and is appended to the English rows. Lines inside an answer end in CR LF, and none follows the
// note.
const std::string kNote = "\r\n\r\n(Blood relations only)";

TEST(CliRelationship, AnswerForPositionsInTheFile) {
    // Positions, not record numbers: Adam @I1@ is 1, Tom @I12@ is 11, Ann @I33@ is 24.
    TempGedcom f(tovel::test::relationshipFamily());
    // Two positions outside the file follow the form of the same-person answer, "X is X", with
    // both names blank, which leaves " is ". One such position against Adam gives "No relationship
    // found" instead.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"relationship", f.path(), "11", "24"},
         "Tom Hale is 1st cousin once removed of Ann Hale (through Adam Hale and Eve Hale)\r\n\r\nAnn Hale is 1st "
         "cousin once removed of Tom Hale" +
             kNote},
        {{"relationship", f.path(), "1", "11"},
         "Adam Hale is the grand father of Tom Hale\r\n\r\nTom Hale is the grand son of Adam Hale" + kNote},
        {{"relationship", f.path(), "3", "3"}, "Cain Stone is Cain Stone" + kNote},
        {{"relationship", f.path(), "1", "3"}, "No relationship found" + kNote},
        // Outside the capacity: the empty record, on both sides.
        {{"relationship", f.path(), "40001", "-7"}, " is " + kNote},
        {{"relationship", f.path(), "1", "99999999999"}, "No relationship found" + kNote},
        {{"relationship", "/no/such/file.ged", "1", "1"}, " is " + kNote},
        // --lang: the answer built in the language, its line ends as in English.
        {{"relationship", f.path(), "1", "11", "--lang", "de"},
         "Adam Hale ist der Großvater von Tom Hale\r\n\r\nTom Hale ist der Enkel von Adam Hale\r\n\r\n(Nur "
         "Blutsverwandtschaft)"},
        {{"relationship", f.path(), "1", "3", "--lang", "fr"},
         "Aucune parenté trouvée\r\n\r\n(Parenté par le sang uniquement)"},
        {{"relationship", f.path(), "1", "11", "--lang", "en"},
         "Adam Hale is the grand father of Tom Hale\r\n\r\nTom Hale is the grand son of Adam Hale" + kNote},
    };
    for (const auto& c : cases) {
        auto r = runCli(c.args);
        // A position out of range still exits 0; the row whose file does not exist exits 1
        // although it prints an answer.
        EXPECT_EQ(r.status, c.args[1] == f.path() ? 0 : 1) << c.args[2] << " " << c.args[3];
        EXPECT_EQ(r.out, c.out);
        // The missing file's message is left unchecked here, so its wording may change without
        // breaking this test.
        if (c.args[1] == f.path()) {
            EXPECT_EQ(r.err, "");
        }
    }
}

// Full siblings name both parents in the brackets, half siblings the one they share: Kit and Bo
// have Ivo alone. Ek and Fi are cousins by two couples, so a third sentence with "also" names the
// second couple and has no reverse.
TEST(CliRelationship, OneCoupleWrittenBothWaysGivesFullLines) {
    // Positions: Ada 3, Bo 4, Ek @I18@ 17, Fi @I19@ 18, Kit @I21@ 20.
    TempGedcom f(tovel::test::swappedCoupleFamily());
    struct Case {
        std::string a, b, out;
    } cases[] = {
        {"3", "4",
         "Ada Lund is the sister of Bo Lund (through Ivo Lund and Pia Lund)\r\n\r\nBo Lund is the brother of Ada Lund" +
             kNote},
        {"17", "18",
         "Ek P is 1st cousin of Fi P (through Pa P and Ma P)\r\n\r\nFi P is 1st cousin of Ek P\r\n\r\nEk P is also 1st "
         "cousin of "
         "Fi P (through Pb Q and Mb Q)" +
             kNote},
        {"20", "4",
         "Kit Lund is the half brother of Bo Lund (through Ivo Lund)\r\n\r\nBo Lund is the half brother of Kit Lund" +
             kNote},
    };
    for (const auto& c : cases) {
        auto r = runCli({"relationship", f.path(), c.a, c.b});
        EXPECT_EQ(r.status, 0) << c.a << " " << c.b;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliRelationship, MalformedCommandLines) {
    // No f.ged is created: status 2 marks a command line refused as such, unlike the 1 of a file
    // that cannot be opened. "2x" shows that digits followed by other text are no number.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"relationship", "f.ged", "1"},
             {"relationship", "f.ged", "1", "2", "3"},
             {"relationship", "f.ged", "one", "2"},
             {"relationship", "f.ged", "1", "2x"},
         }) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: tovel-cli relationship FILE A B"), std::string::npos) << r.err;
    }
}

}  // namespace
