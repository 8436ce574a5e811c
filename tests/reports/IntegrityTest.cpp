// SPDX-License-Identifier: GPL-3.0-or-later
// The Gedcom Integrity report: the missing-data counts and the warning lines.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "TempGedcom.h"
#include "reports/Statistics.h"

using namespace tovel;
using tovel::test::crlfLines;
using tovel::test::loadInto;
using tovel::test::loadText;
using tovel::test::RecordingSink;
using tovel::test::ReportRecorder;
using tovel::test::TempGedcom;

namespace {

// Runs the whole report and hands back the text of the window, checking on the way what the runs
// have in common: the window calls and the title. A date is set on the caller's state just when it
// has none, so a test can choose its own today before calling. Without a fixed day the +110 count
// would change as time passes.
std::string integrity(Tovel1& state) {
    // The check of the long-lived counts years to today.
    if (!state.todayOverride) state.todayOverride = DateParts{1, 7, 2024};
    // statistics asks for a sink, but nothing here looks at it: the report is read from the
    // window.
    RecordingSink sink;
    ReportRecorder window;
    statistics("GedcomIntegrity", state, sink, window);
    // The list is compared whole, so a call that is added, left out or moved fails the test. As an
    // EXPECT it doesn't end the run, and the text is still returned for the caller's own checks.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"busy", "show", "arrow"}));
    EXPECT_EQ(window.title, "Gedcom Integrity");
    // Returned by value, because window is gone once the function ends.
    return window.text;
}

// The percentages are of the ten individuals, so 4 without a death date make 40.0%. John is 12 at
// his marriage in 1912, hence -18; for Late 1901 - 1850 = 51, hence +50; Old has 1901 - 1800 =
// 101. In the family lines the number after "child" is the child's place in the family, and
// "dates:1&2" names two neighbours born in the wrong order.
TEST(IntegrityReport, WholeText) {
    Tovel1 state;
    // The macro has to be a string literal, since it is joined to the file name at compile time.
    loadInto(state.store, TOVEL_FIXTURES "/integrity.ged");
    // The comparison is exact, down to the spaces and the line end after the last line, which
    // crlfLines adds as it does to the others.
    EXPECT_EQ(integrity(state), crlfLines({
                                    "------Gedcom Integrity------",
                                    "",
                                    "No. individuals: 10",
                                    "  without name: 1 (10.0%)",
                                    "  without surname: 2 (20.0%)",
                                    "  without given name: 2 (20.0%)",
                                    "",
                                    "  without birth date: 1 (10.0%)",
                                    "  without death date: 4 (40.0%)",
                                    "",
                                    "",
                                    "-------Warnings for individuals-----",
                                    " 1 John /Smith/ b.1 JAN 1900  marr. ( 1) 5 MAY 1912(-18)",
                                    " 3 Old /Man/ b.1800  d.1901",
                                    " 4 Back /Wards/ b.1 MAR 1900  d.1 FEB 1900",
                                    " 5 Late /Wed/ b.1850  marr. ( 2) 1901(+50)",
                                    " 6 Ghost /Wed/ d.1890  marr. ( 1) 1891(d bef marr)",
                                    " 6 Ghost /Wed/ d.1890  marr. ( 2) 1900(d bef marr)",
                                    // One line counts those born too long ago, not one each.
                                    " 4 individuals (no death, +110)",
                                    "",
                                    "",
                                    "-------Warnings for families-----",
                                    "1 John /Smith/ & Mary /Jones/ (child b. dates:1&2)",
                                    "1 John /Smith/ & Mary /Jones/ (child b. dates:2&3)",
                                    "1 John /Smith/ & Mary /Jones/ (child b. dates:4&5)",
                                    "1 John /Smith/ & Mary /Jones/ (child 1 b. when father under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 1 b. when mother under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 2 b. when father under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 2 b. when mother under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 3 b. when father under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 3 b. when mother under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 4 b. when father under 13)",
                                    "1 John /Smith/ & Mary /Jones/ (child 5 b. before father)",
                                    "1 John /Smith/ & Mary /Jones/ (child 5 b. before mother)",
                                    "3 Late /Wed/ (child b. dates:1&2)",
                                    "3 Late /Wed/ (child 2 b. before father)",
                                }));
}

// Nothing is loaded, so each share is 0 out of 0 and has to print as 0.0% instead of dividing by
// zero. Both warning headings stand even with nothing beneath them, and the tests that cut the
// text at those headings rely on that.
TEST(IntegrityReport, EmptyFile) {
    Tovel1 state;
    EXPECT_EQ(integrity(state), crlfLines({
                                    "------Gedcom Integrity------",
                                    "",
                                    "No. individuals: 0",
                                    "  without name: 0 (0.0%)",
                                    "  without surname: 0 (0.0%)",
                                    "  without given name: 0 (0.0%)",
                                    "",
                                    "  without birth date: 0 (0.0%)",
                                    "  without death date: 0 (0.0%)",
                                    "",
                                    "",
                                    "-------Warnings for individuals-----",
                                    "",
                                    "",
                                    "-------Warnings for families-----",
                                }));
}

// The warnings one person raises: born, died, married once.
TEST(IntegrityReport, OnlyTheYearsCount) {
    // Most limits compare years: 1 JAN 1800 to 31 DEC 1900 is 1900 - 1800 = 100 and passes, while
    // 31 DEC 1800 to 1 JAN 1901 is 101 and warns, though just a day over a hundred years. Marriage
    // warns above 50 in the same way. The limit of 18 looks at full dates too: 1 SEP 1800 to 1 MAY
    // 1818 is 18 by years but 17 completed.
    struct Case {
        // The three dates go into the file as written, so a row can hold a qualifier, a calendar
        // escape or a phrase in brackets. An empty string leaves a DATE line without a value,
        // which takes no part in the comparisons.
        const char* birth;
        const char* death;
        const char* marriage;
        // In the order of the report: birth against death, birth against marriage, death against
        // marriage. The row born 2 FEB 1900, dead the day before and married in 1960 raises all
        // three.
        std::vector<std::string> warnings;
    } cases[] = {
        {"1 JAN 1800", "31 DEC 1900", "", {}},
        {"31 DEC 1800", "1 JAN 1901", "", {" 1 A /B/ b.31 DEC 1800  d.1 JAN 1901"}},
        {"31 DEC 1800", "", "1 JAN 1818", {" 1 A /B/ b.31 DEC 1800  marr. ( 1) 1 JAN 1818(-18)"}},
        {"1 JAN 1800", "", "31 DEC 1817", {" 1 A /B/ b.1 JAN 1800  marr. ( 1) 31 DEC 1817(-18)"}},
        {"1 JAN 1800", "", "31 DEC 1850", {}},
        {"31 DEC 1800", "", "1 JAN 1851", {" 1 A /B/ b.31 DEC 1800  marr. ( 1) 1 JAN 1851(+50)"}},
        {"", "1 JAN 1850", "31 DEC 1850", {}},
        {"", "31 DEC 1850", "1 JAN 1851", {" 1 A /B/ d.31 DEC 1850  marr. ( 1) 1 JAN 1851(d bef marr)"}},
        // A qualified date is checked as the year it gives.
        {"ABT 1800", "1950", "1801", {" 1 A /B/ b.ABT 1800  d.1950", " 1 A /B/ b.ABT 1800  marr. ( 1) 1801(-18)"}},
        {"1800", "1890", "ABT 1801", {" 1 A /B/ b.1800  marr. ( 1) ABT 1801(-18)"}},
        {"BET 1800 AND 1810", "@#DJULIAN@ 1 MAR 1790", "", {" 1 A /B/ b.BET 1800 AND 1810  d.@#DJULIAN@ 1 MAR 1790"}},
        {"(about 1800)", "1950", "1801", {}},
        // A year alone is neither before nor after a full date in that year.
        {"25 AUG 1750", "1750", "", {}},
        {"25 AUG 1750", "1 AUG 1750", "", {" 1 A /B/ b.25 AUG 1750  d.1 AUG 1750"}},
        // Under 18 by the full dates, which the year test misses; by years alone it stays silent.
        {"1 SEP 1800", "", "1 MAY 1818", {" 1 A /B/ b.1 SEP 1800  marr. ( 1) 1 MAY 1818(-18)"}},
        {"1 SEP 1800", "", "1 SEP 1818", {}},
        {"1 SEP 1800", "", "1818", {}},
        {"SEP 1800", "", "1 MAY 1818", {}},
        // Birth after death in the same year, and married long after.
        {"2 FEB 1900",
         "1 FEB 1900",
         "1960",
         {" 1 A /B/ b.2 FEB 1900  d.1 FEB 1900", " 1 A /B/ b.2 FEB 1900  marr. ( 1) 1960(+50)",
          " 1 A /B/ d.1 FEB 1900  marr. ( 1) 1960(d bef marr)"}},
        // Years far apart do not overflow.
        {"2147483600", "2147483647", "", {}},
        {"-2147483600", "2147483647", "", {" 1 A /B/ b.-2147483600  d.2147483647"}},
    };
    for (const auto& c : cases) {
        // The DEAT line is written even when the row gives no death. It keeps a person born in
        // 1800 out of the +110 count, which would otherwise add a line to the rows without a death
        // date.
        std::vector<std::string> lines = {"0 @I1@ INDI",
                                          "1 NAME A /B/",
                                          "1 FAMS @F1@",
                                          "1 BIRT",
                                          std::string("2 DATE ") + c.birth,
                                          "1 DEAT",
                                          std::string("2 DATE ") + c.death,
                                          "0 @F1@ FAM",
                                          "1 HUSB @I1@",
                                          "1 MARR",
                                          std::string("2 DATE ") + c.marriage};
        // A fresh state for each row, as their files all use the same @I1@ and @F1@.
        Tovel1 state;
        loadText(state.store, TempGedcom::lines(lines));
        const std::string text = integrity(state);
        const std::string head = "-------Warnings for individuals-----\r\n";
        const size_t from = text.find(head) + head.size();
        // Two empty lines part the sections, so three line breaks follow the last warning: its own
        // and those two. The search matches the last two, which leaves the warning its own break,
        // as crlfLines writes it. Without a warning the match begins at from and the cut is empty.
        const std::string warnings = text.substr(from, text.find("\r\n\r\n-------Warnings for families") - from);
        EXPECT_EQ(warnings, crlfLines(c.warnings)) << c.birth << " / " << c.death << " / " << c.marriage;
    }
}

// Each child is compared with the next in the family's order: births in 1830, 1820 and 1810 give
// 1&2 and 2&3, but no 1&3. F2 has one child and so no pair. F3 names I9, who has no record,
// between the births of 1810 and 1830, and raises nothing.
TEST(IntegrityReport, ChildrenOutOfOrderPairByPair) {
    Tovel1 state;
    loadText(state.store,
             TempGedcom::lines({
                 "0 @I1@ INDI", "1 BIRT",      "2 DATE 1830", "0 @I2@ INDI", "1 BIRT",        "2 DATE 1820",
                 "0 @I3@ INDI", "1 BIRT",      "2 DATE 1810", "0 @I4@ INDI", "1 NAME Pa /P/", "0 @F1@ FAM",
                 "1 HUSB @I4@", "1 CHIL @I1@", "1 CHIL @I2@", "1 CHIL @I3@", "0 @F2@ FAM",    "1 CHIL @I1@",
                 "0 @F3@ FAM",  "1 CHIL @I3@", "1 CHIL @I9@", "1 CHIL @I1@",
             }));
    const std::string text = integrity(state);
    const std::string head = "-------Warnings for families-----\r\n";
    // The families come last in the report, so the text is compared from the heading to its end,
    // which also shows that F2 and F3 stay silent.
    EXPECT_EQ(text.substr(text.find(head) + head.size()),
              // A family without a wife names the husband alone, without the "&".
              crlfLines({"1 Pa /P/ (child b. dates:1&2)", "1 Pa /P/ (child b. dates:2&3)"}));
}

// A family's chronology: father Pa (1), mother Ma (2), one child (3), each
// date given or left out. A date the case leaves empty is not written.
TEST(IntegrityReport, FamilyChronology) {
    // The rows stand on both sides of each limit. After the father's death on 1 MAR 1839 a birth
    // on 1 FEB 1840 is eleven months later and passes, one on 2 MAR 1840 is a year and a day and
    // warns. A mother born 1 JAN 1780 is 55 on 1 JAN 1835 and 56 a year later. A birth on the very
    // day of the mother's death passes.
    struct Case {
        const char* paBirth;
        const char* paDeath;
        const char* maBirth;
        const char* maDeath;
        const char* child;
        // When both parents raise a warning, the father's line comes before the mother's.
        std::vector<std::string> lines;
    } cases[] = {
        // A plausible family: nothing to say.
        {"1800", "1870", "1805", "1880", "1840", {}},
        {"1 JAN 1800", "1 MAR 1839", "1805", "1 JAN 1840", "1 JAN 1840", {}},
        // Born after the mother's death; a year alone in her death's year is not after it.
        {"1800", "", "1805", "1 JAN 1840", "2 JAN 1840", {"1 Pa /P/ & Ma /M/ (child 1 b. after mother's death)"}},
        {"1800", "", "1805", "1 JAN 1840", "1840", {}},
        // More than a year after the father's death; within the year is a posthumous child.
        {"1800", "1 MAR 1839", "1805", "", "1 FEB 1840", {}},
        {"1800",
         "1 MAR 1839",
         "1805",
         "",
         "2 MAR 1840",
         {"1 Pa /P/ & Ma /M/ (child 1 b. over a year after father's death)"}},
        // Parents under 13 and a mother over 55 at the birth; 13 and 55 themselves pass.
        {"1 JAN 1800",
         "",
         "1 JAN 1805",
         "",
         "31 DEC 1812",
         {"1 Pa /P/ & Ma /M/ (child 1 b. when father under 13)",
          "1 Pa /P/ & Ma /M/ (child 1 b. when mother under 13)"}},
        {"1 JAN 1800", "", "1 JAN 1800", "", "1 JAN 1813", {}},
        {"1800", "", "1 JAN 1780", "", "1 JAN 1836", {"1 Pa /P/ & Ma /M/ (child 1 b. when mother over 55)"}},
        {"1800", "", "1 JAN 1780", "", "1 JAN 1835", {}},
        // Born before a parent: only that line, not an age as well.
        {"1850", "", "ABT 1805", "", "1840", {"1 Pa /P/ & Ma /M/ (child 1 b. before father)"}},
        // Unreadable dates take part in nothing.
        {"(unknown)", "", "", "", "1840", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // Adds one INDI record to lines, which it holds by reference, so the records stand in the
        // order of the calls, ahead of the family.
        auto person = [&](int id, const char* name, const char* birth, const char* death) {
            lines.push_back("0 @I" + std::to_string(id) + "@ INDI");
            lines.push_back(std::string("1 NAME ") + name);
            if (*birth) lines.insert(lines.end(), {"1 BIRT", std::string("2 DATE ") + birth});
            // Unlike the birth, the DEAT event is written even with no date to give; its DATE line
            // then has no value, and the checks against a death pass over it.
            lines.insert(lines.end(), {"1 DEAT", std::string("2 DATE ") + death});
        };
        person(1, "Pa /P/", c.paBirth, c.paDeath);
        person(2, "Ma /M/", c.maBirth, c.maDeath);
        person(3, "Kid /P/", c.child, "");
        // The numbers have to match those given to person above. No SEX line is written, so it is
        // HUSB and WIFE that tell father from mother.
        lines.insert(lines.end(), {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@"});
        Tovel1 state;
        loadText(state.store, TempGedcom::lines(lines));
        const std::string text = integrity(state);
        const std::string head = "-------Warnings for families-----\r\n";
        EXPECT_EQ(text.substr(text.find(head) + head.size()), crlfLines(c.lines))
            << c.paBirth << " " << c.maBirth << " " << c.child;
    }
}

// Born more than 110 years before today with no death line: the DEAT line
// alone, even without a date, is enough.
TEST(IntegrityReport, LongLivedWithoutADeath) {
    // Counted against the 1 JUL 2024 that integrity sets: 30 JUN 1914 is 110 years and a day
    // before it and is reported, 1 JUL 1914 is 110 years exactly and is not. A count of one takes
    // the singular "individual".
    struct Case {
        // The failure message prints the second of these lines, so a row needs at least two.
        std::vector<std::string> lines;
        std::vector<std::string> warnings;
    } cases[] = {
        {{"1 BIRT", "2 DATE 30 JUN 1914"}, {" 1 individual (no death, +110)"}},
        {{"1 BIRT", "2 DATE 1 JUL 1914"}, {}},
        {{"1 BIRT", "2 DATE ABT 1900"}, {" 1 individual (no death, +110)"}},
        {{"1 BIRT", "2 DATE 1900", "1 DEAT Y"}, {}},
        {{"1 BIRT", "2 DATE 1900", "1 DEAT", "2 PLAC York"}, {}},
        {{"1 BIRT", "2 DATE (long ago)"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"0 @I1@ INDI", "1 NAME A /B/"};
        // These have to come straight after the NAME line, because in GEDCOM a line of level 1 or
        // 2 belongs to the record opened before it.
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        Tovel1 state;
        loadText(state.store, TempGedcom::lines(lines));
        const std::string text = integrity(state);
        const std::string head = "-------Warnings for individuals-----\r\n";
        const size_t from = text.find(head) + head.size();
        // The whole section is compared, so a row that expects nothing also shows that no other
        // warning is raised for the person.
        EXPECT_EQ(text.substr(from, text.find("\r\n\r\n-------Warnings for families") - from), crlfLines(c.warnings))
            << c.lines[1];
    }
}

}  // namespace
