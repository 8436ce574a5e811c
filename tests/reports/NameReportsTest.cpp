// SPDX-License-Identifier: GPL-3.0-or-later
// The Given Names and Child Naming reports.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "TempGedcom.h"
#include "dates/NameDisplay.h"
#include "reports/ReportText.h"
#include "reports/Statistics.h"

using namespace tovel;
using tovel::test::crlfLines;
using tovel::test::loadText;
using tovel::test::RecordingSink;
using tovel::test::ReportRecorder;
using tovel::test::TempGedcom;

namespace {

// Runs the two name reports on small stores built in memory and compares what they write with
// expected text. A store is filled either record by record or by loading GEDCOM lines, then handed
// to statistics, which sends its text to a recording window and its messages to a sink. The helper
// here makes a new window for each run, while the caller keeps the sink, so messages from several
// runs add up. The last test leaves the reports aside and holds the splitting of given names
// against nameDisplay.
std::string report(Tovel1& state, const char* kind, RecordingSink& sink) {
    ReportRecorder window;
    statistics(kind, state, sink, window);
    return window.text;
}

// Case makes a different name here: John and john are two entries. A given name that is empty or
// begins with a question mark is not counted, so "?Fred Tom" adds neither Fred nor Tom, while
// "Anna ?" still adds Anna as a first name.
TEST(GivenNamesReport, WholeText) {
    Tovel1 state;
    for (const char* name : {"John William /Smith/", "john Paul /Smith/", "Mary Ann /Jones/", "John /Brown/",
                             "?Fred Tom /X/", "Anna ? /Y/", "", "Ann William /Z/", "Mary /Q/", "/Nogiven/"})
        state.store.addIndividual(state.store.IndividualCount + 1).name = name;
    RecordingSink sink;
    // Entries with equal counts stand in the order an exchange sort leaves them, not in
    // alphabetical order. From Ann 1, Anna 1, john 1, John 2, Mary 2, John changes places with Ann
    // and then Mary with Anna, which gives John, Mary, john, Ann, Anna. A stable sort would put
    // Ann and Anna before john. Second names carry their leading blank, hence the two blanks
    // between them in the list.
    EXPECT_EQ(report(state, "GivenNames", sink), crlfLines({
                                                     "------First Names------------------------",
                                                     "No. of different first names: 5",
                                                     "No. of different second names: 3",
                                                     "",
                                                     // The reader's alphabet: lower case first
                                                     // among names otherwise equal.
                                                     "Ann, Anna, john, John, Mary, ",
                                                     "",
                                                     "John (2)",
                                                     "Mary (2)",
                                                     "john (1)",
                                                     "Ann (1)",
                                                     "Anna (1)",
                                                     "",
                                                     "",
                                                     "",
                                                     "------Second Names------------------------",
                                                     " Ann,  Paul,  William, ",
                                                     "",
                                                     " William (2)",
                                                     " Paul (1)",
                                                     " Ann (1)",
                                                     "",
                                                     "",
                                                     "",
                                                 }));
    EXPECT_TRUE(sink.messages.empty());
}

// One person more than the 10000 that a count of given names accepts.
TEST(GivenNamesReport, TooManyIndividuals) {
    Tovel1 state;
    for (int i = 0; i < 10001; ++i) state.store.addIndividual(i + 1).name = "Ann /Rook/";
    RecordingSink sink;
    // The refusal does not stop the report: it is still written, with both tallies empty.
    EXPECT_EQ(report(state, "GivenNames", sink),
              crlfLines({"------First Names------------------------", "No. of different first names: 0",
                         "No. of different second names: 0", "", "", "", "", "", "",
                         "------Second Names------------------------", "", "", "", "", ""}));
    // A second run is refused again and adds its own message, so the sink ends with two.
    report(state, "GivenNames", sink);
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"Too many individuals", "Too many individuals"}));
}

// Grandparents 1 and 2 with four children in F1; son 3 with Kate has two
// grandchildren in F2, daughter 5 with Zed two in F3, one of whom is not in
// the file (the empty record: a girl without a name).
const std::string kChildNaming = TempGedcom::lines({
    "0 HEAD",
    "0 @I1@ INDI",
    "1 NAME William John /A/",
    "1 SEX M",
    "1 FAMS @F1@",
    "0 @I2@ INDI",
    "1 NAME Mary Ann /B/",
    "1 SEX F",
    "1 FAMS @F1@",
    "0 @I3@ INDI",
    "1 NAME William /A/",
    "1 SEX M",
    "1 FAMS @F2@",
    "0 @I4@ INDI",
    "1 NAME John William /A/",
    "1 SEX M",
    "0 @I5@ INDI",
    "1 NAME MARY /A/",
    "1 SEX F",
    "1 FAMS @F3@",
    "0 @I6@ INDI",
    "1 SEX M",
    "0 @I7@ INDI",
    "1 NAME Kate /C/",
    "1 SEX F",
    "1 FAMS @F2@",
    "0 @I8@ INDI",
    "1 NAME Tom John /A/",
    "1 SEX M",
    "0 @I9@ INDI",
    "1 NAME Ann /A/",
    "1 SEX U",
    "0 @I10@ INDI",
    "1 NAME Zed /D/",
    "1 SEX M",
    "1 FAMS @F3@",
    "0 @I11@ INDI",
    "1 NAME Rose Ann /D/",
    "1 SEX F",
    "0 @F1@ FAM",
    "1 HUSB @I1@",
    "1 WIFE @I2@",
    "1 CHIL @I3@",
    "1 CHIL @I4@",
    "1 CHIL @I5@",
    "1 CHIL @I6@",
    "0 @F2@ FAM",
    "1 HUSB @I3@",
    "1 WIFE @I7@",
    "1 CHIL @I8@",
    "1 CHIL @I9@",
    "0 @F3@ FAM",
    "1 HUSB @I10@",
    "1 WIFE @I5@",
    "1 CHIL @I11@",
    "1 CHIL @I99@",
    "0 TRLR",
});

// The counts must not depend on how the work is divided, so the same text is expected for each
// least part size.
TEST(ChildNamingReport, WholeText) {
    // One pass, then people and families in parts of one and of two.
    for (int32_t least : {Tuning{}.leastPerPart, 1, 2}) {
        Tovel1 state;
        state.store.tuning.leastPerPart = least;
        loadText(state.store, kChildNaming);
        RecordingSink sink;
        // The males and females are children reached through families, not all people of that sex:
        // six people are marked M, but only 3, 4, 6 and 8 are children, giving 4 of 11 or 36.4%. A
        // child not marked M counts as female, so 9 (U) and the absent 99 join 5 and 11.
        // Grandchildren are found through a son or a daughter: Tom John shares John with William
        // John, 1 of 1, and Rose Ann shares Ann with Mary Ann, 1 of 3.
        EXPECT_EQ(report(state, "ChildNaming", sink), crlfLines({
                                                          "------Child Naming------",
                                                          "",
                                                          "No. individuals: 11",
                                                          "  males: 4 (36.4%)",
                                                          "  females 4 (36.4%)",
                                                          "",
                                                          "  Son takes father's name: 1 (25.0%)",
                                                          "  Daughter takes mother's name: 1 (25.0%)",
                                                          "",
                                                          "  Grandson takes grandfather's name: 1 (100.0%)",
                                                          "  Grandaughter takes grandmother's name: 1 (33.3%)",
                                                          "",
                                                          "  (first and second names only)",
                                                      }))
            << least;
    }
}

// With no people each share has a whole of 0 and must come out as 0.0, and no line is left out.
TEST(ChildNamingReport, NothingToDivideBy) {
    Tovel1 state;
    RecordingSink sink;
    EXPECT_EQ(report(state, "ChildNaming", sink), crlfLines({
                                                      "------Child Naming------",
                                                      "",
                                                      "No. individuals: 0",
                                                      "  males: 0 (0.0%)",
                                                      "  females 0 (0.0%)",
                                                      "",
                                                      "  Son takes father's name: 0 (0.0%)",
                                                      "  Daughter takes mother's name: 0 (0.0%)",
                                                      "",
                                                      "  Grandson takes grandfather's name: 0 (0.0%)",
                                                      "  Grandaughter takes grandmother's name: 0 (0.0%)",
                                                      "",
                                                      "  (first and second names only)",
                                                  }));
}

// One family, a father and a mother, one child: does the child match?
TEST(ChildNamingReport, WhichNamesMatch) {
    // The parents and the child hold the text put after the NAME tag, and sex decides which parent
    // counts: M is held against the father, F against the mother. First names are compared with
    // first names and second with second, ignoring case, and one agreement is enough. Fred John
    // therefore matches William John, but John William does not. A third name plays no part. In
    // the last row the Latin-1 byte in the mother's surname keeps the UTF-8 letter in her given
    // name from being raised, so it differs from the child's.
    struct Case {
        const char* father;
        const char* mother;
        const char* child;
        const char* sex;
        bool matches;
    } cases[] = {
        {"William John /A/", "", "William /A/", "M", true},
        {"William John /A/", "", "Fred John /A/", "M", true},
        {"William John /A/", "", "John William /A/", "M", false},
        {"William /A/", "", "William /A/", "F", false},
        {"", "Mary /B/", "mary /A/", "F", true},
        {"", "Mary Ann /B/", "Ann /A/", "F", false},
        // A missing name never matches, not even a missing one.
        {"", "", "", "F", false},
        {"/A/", "", "/A/", "M", false},
        {"? /A/", "", "? /A/", "M", false},
        // A parent who is written "***" is what a child without a name is taken as.
        {"*** /A/", "", "/A/", "M", true},
        // A second name is shown after a blank, so it never equals a first one.
        {"Tom William /A/", "", "William Tom /A/", "M", false},
        {"Tom William Fred /A/", "", "Bob William Ann /A/", "M", true},
        // UTF-8 letters are raised as letters, Latin-1 bytes (not UTF-8) only
        // where they are ASCII: the casing is decided for the whole name.
        {"", "\xC3\x89lise /B/", "\xC3\xA9lise /A/", "F", true},
        {"", "\xC9lise /B/", "\xE9lise /A/", "F", false},
        {"", "\xE9lise /B/", "\xE9LISE /A/", "F", true},
        {"", "Ann /B\xE9/", "ann /\xC3\xA9/", "F", true},
        {"", "\xC3\xA9lise /B\xE9/", "\xC3\x89lise /A/", "F", false},
    };
    // Each row also runs with a least part size of 1, since the division of the work must not
    // change a match.
    for (const auto& c : cases)
        for (int32_t least : {Tuning{}.leastPerPart, 1}) {
            Tovel1 state;
            state.store.tuning.leastPerPart = least;
            // The family comes after its three members, and both parents are present even where
            // their name is empty, so a failed match comes from the names and not from a missing
            // link.
            std::vector<std::string> lines = {"0 @I1@ INDI",
                                              std::string("1 NAME ") + c.father,
                                              "0 @I2@ INDI",
                                              std::string("1 NAME ") + c.mother,
                                              "0 @I3@ INDI",
                                              std::string("1 NAME ") + c.child,
                                              std::string("1 SEX ") + c.sex,
                                              "0 @F1@ FAM",
                                              "1 HUSB @I1@",
                                              "1 WIFE @I2@",
                                              "1 CHIL @I3@"};
            loadText(state.store, TempGedcom::lines(lines));
            RecordingSink sink;
            const std::string text = report(state, "ChildNaming", sink);
            const bool son = std::string(c.sex) == "M";
            // The two leading blanks and the capital keep this from being found inside the
            // Grandson or Grandaughter lines.
            const std::string line = son ? "  Son takes father's name:" : "  Daughter takes mother's name:";
            // The only child is the whole of its group, so a match reads 1 (100.0%) and a failure
            // 0 (0.0%).
            EXPECT_NE(text.find(line + (c.matches ? " 1 (100.0%)" : " 0 (0.0%)")), std::string::npos)
                << c.child << " in parts of " << least;
        }
}

// The reports read the given names off a name in place; what they read must
// be what nameDisplay shows under each flag they stand for.
TEST(GivenNameParts, AsNameDisplayShowsThem) {
    // The samples cover empty and blank names, doubled and outer blanks, a missing or unclosed
    // surname, a name after the surname, and more than two given names.
    const char* names[] = {"",
                           "   ",
                           "William John /A/",
                           "William  John /A/",
                           "William /A/",
                           "William",
                           "William John",
                           "William John ",
                           "/A/ John",
                           " ? /A/",
                           "? John /A/",
                           "A B C D /E/",
                           "  Ann  ",
                           "\xC3\xA9lise Ann /B/",
                           "Ann /B"};
    for (const char* name : names) {
        const GivenNameParts g = givenNameParts(name);
        // An unnamed person shows as a question mark whichever part is asked for, so that flag is
        // tested before the parts are used.
        const std::string first = g.unnamed ? "?" : std::string(g.first);
        // The part itself has no leading blank but nameDisplay shows one, so it is added here, and
        // only when there is a second name.
        const std::string second = g.unnamed ? "?" : g.second.empty() ? "" : " " + std::string(g.second);
        // The second text already brings its blank: William and " John" join as "William John".
        const std::string both = g.unnamed ? "?" : g.second.empty() ? first : first + second;
        // Style and position must have no effect on given names alone, so each combination is held
        // against the same three texts.
        for (int32_t style : {0, 2, 5})
            for (int32_t posn : {0, 1}) {
                EXPECT_EQ(first, nameDisplay(name, npFirstGiven, style, posn)) << name;
                EXPECT_EQ(second, nameDisplay(name, npSecondGiven, style, posn)) << name;
                EXPECT_EQ(both, nameDisplay(name, npFirstGiven | npSecondGiven, style, posn)) << name;
            }
    }
}

}  // namespace
