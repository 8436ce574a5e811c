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

std::string integrity(Tovel1& state) {
    RecordingSink sink;
    ReportRecorder window;
    statistics("GedcomIntegrity", state, sink, window);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"busy", "show", "arrow"}));
    EXPECT_EQ(state.TextWindowTitle, "Gedcom Integrity");
    return state.TextWindowText;
}

TEST(IntegrityReport, WholeText) {
    Tovel1 state;
    loadInto(state.store, TOVEL_FIXTURES "/integrity.ged");
    EXPECT_EQ(integrity(state), crlfLines({
                                    "------Gedcom Integrity------",
                                    "",
                                    "No. individuals: 10",
                                    "  without name: 1 (10.0%)",
                                    "  without surname: 2 (20.0%)",
                                    "  without given name: 2 (20.0%)",
                                    "",
                                    "  without birth date: 2 (20.0%)",
                                    "  without death date: 5 (50.0%)",
                                    "",
                                    "",
                                    "-------Warnings for individuals-----",
                                    " 1 John /Smith/ b.1 JAN 1900  marr. ( 1) 5 MAY 1912(-18)",
                                    " 3 Old /Man/ b.1800  d.1901",
                                    " 4 Back /Wards/ b.1 MAR 1900  d.1 FEB 1900",
                                    " 5 Late /Wed/ b.1850  marr. ( 2) 1901(+50)",
                                    " 6 Ghost /Wed/ d.1890  marr. ( 1) 1891(d bef marr)",
                                    " 6 Ghost /Wed/ d.1890  marr. ( 2) 1900(d bef marr)",
                                    "",
                                    "",
                                    "-------Warnings for families-----",
                                    "1 John /Smith/ & Mary /Jones/ (child b. dates:1&2)",
                                    "1 John /Smith/ & Mary /Jones/ (child b. dates:4&5)",
                                    "3 Late /Wed/ &  (child b. dates:1&2)",
                                }));
}

TEST(IntegrityReport, EmptyFile) {
    Tovel1 state;
    EXPECT_EQ(integrity(state), crlfLines({
                                    "------Gedcom Integrity------",
                                    "",
                                    "No. individuals: 0",
                                    "  without name: 0 (.0%)",
                                    "  without surname: 0 (.0%)",
                                    "  without given name: 0 (.0%)",
                                    "",
                                    "  without birth date: 0 (.0%)",
                                    "  without death date: 0 (.0%)",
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
    struct Case {
        const char* birth;
        const char* death;
        const char* marriage;
        std::vector<std::string> warnings;
    } cases[] = {
        {"1 JAN 1800", "31 DEC 1900", "", {}},
        {"31 DEC 1800", "1 JAN 1901", "", {" 1 A /B/ b.31 DEC 1800  d.1 JAN 1901"}},
        {"31 DEC 1800", "", "1 JAN 1818", {}},
        {"1 JAN 1800", "", "31 DEC 1817", {" 1 A /B/ b.1 JAN 1800  marr. ( 1) 31 DEC 1817(-18)"}},
        {"1 JAN 1800", "", "31 DEC 1850", {}},
        {"31 DEC 1800", "", "1 JAN 1851", {" 1 A /B/ b.31 DEC 1800  marr. ( 1) 1 JAN 1851(+50)"}},
        {"", "1 JAN 1850", "31 DEC 1850", {}},
        {"", "31 DEC 1850", "1 JAN 1851", {" 1 A /B/ d.31 DEC 1850  marr. ( 1) 1 JAN 1851(d bef marr)"}},
        // A qualified date is no date: no check uses it.
        {"ABT 1800", "1950", "1801", {}},
        {"1800", "1890", "ABT 1801", {}},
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
        Tovel1 state;
        loadText(state.store, TempGedcom::lines(lines));
        const std::string text = integrity(state);
        const std::string head = "-------Warnings for individuals-----\r\n";
        const size_t from = text.find(head) + head.size();
        const std::string warnings = text.substr(from, text.find("\r\n\r\n-------Warnings for families") - from);
        EXPECT_EQ(warnings, crlfLines(c.warnings)) << c.birth << " / " << c.death << " / " << c.marriage;
    }
}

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
    EXPECT_EQ(text.substr(text.find(head) + head.size()),
              crlfLines({"1 Pa /P/ &  (child b. dates:1&2)", "1 Pa /P/ &  (child b. dates:2&3)"}));
}

}  // namespace
