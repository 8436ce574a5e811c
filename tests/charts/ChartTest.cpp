// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempGedcom.h"
#include "charts/Chart.h"
#include "charts/ChartDrawing.h"
#include "session/Tovel1.h"

namespace {

using namespace tovel;

// The fixture's pedigree collapse: Jon (15) descends from two brothers who
// married two sisters (Eli 9 and Eva 10, double first cousins, had children
// who married), and Fay (11) is her own grandmother through a damaged
// family pair (Kit 16 is both her father and her son).
RecordStore collapse() {
    // Loads the fixture afresh for each caller, so no test sees another's store.
    RecordStore s;
    test::loadInto(s, TOVEL_FIXTURES "/charts/collapse.ged");
    return s;
}

// Ends each line with a line feed, which lets a whole chart be compared with one literal and a
// failure show the full difference.
std::string joined(const Chart& chart, const RecordStore& s) {
    std::string t;
    for (const std::string& l : chartLines(chart, s)) t += l + "\n";
    return t;
}

// After B or P come the box number, generation, place, person, the box it hangs from, the box it
// refers back to (0 for none) and the name; relationship charts add the line's number before the
// name. Places double upwards: the father of place n stands at 2n, the mother at 2n + 1. So Fay as
// mother of Kit at place 10 gets place 21, and her box 17 refers to box 5, where she first stands.
TEST(Charts, EveryKindWholeOnThePedigreeCollapse) {
    const RecordStore s = collapse();
    ChartOptions o;
    // G lines give the generation, its distinct people and its places. Generation 3 has boxes 8 to
    // 12, five people for 8 places. Generation 5 counts one person, Kit again at place 42, but
    // draws no box for him because Fay's reference box ends that branch.
    o.up = 5;
    // Matters to the hourglass, which adds the partner Liv as box 22 and the child Max in
    // generation -1. Max hangs from the partner's box, not from Jon's.
    o.down = 2;
    struct Case {
        ChartKind kind;
        // `other` is the second person of a relationship chart and 0 for the other kinds. In the
        // expected relationship chart the common ancestor stands in generation 0 with both
        // descents below, once through Adam and once through Ben. Eli and Eva are therefore drawn
        // twice, the second time with references to boxes 3 and 5.
        int32_t person, other;
        const char* lines;
    } const cases[] = {
        {ChartKind::Ancestors, 15, 0,
         "B\t1\t0\t1\t15\t0\t0\tJon /Hart/\n"
         "B\t2\t1\t2\t13\t1\t0\tHal /Hart/\n"
         "B\t3\t1\t3\t14\t1\t0\tIda /Webb/\n"
         "B\t4\t2\t4\t9\t2\t0\tEli /Hart/\n"
         "B\t5\t2\t5\t11\t2\t0\tFay /Reed/\n"
         "B\t6\t2\t6\t12\t3\t0\tGus /Webb/\n"
         "B\t7\t2\t7\t10\t3\t0\tEva /Hart/\n"
         "B\t8\t3\t8\t5\t4\t0\tCarl /Hart/\n"
         "B\t9\t3\t9\t7\t4\t0\tCora /Lane/\n"
         "B\t10\t3\t10\t16\t5\t0\tKit /Reed/\n"
         "B\t11\t3\t14\t6\t7\t0\tDan /Hart/\n"
         "B\t12\t3\t15\t8\t7\t0\tDora /Lane/\n"
         "B\t13\t4\t16\t1\t8\t0\tAdam /Hart/\n"
         "B\t14\t4\t17\t2\t8\t0\tAnn /Cole/\n"
         "B\t15\t4\t18\t3\t9\t0\tBen /Lane/\n"
         "B\t16\t4\t19\t4\t9\t0\tBea /Moss/\n"
         "B\t17\t4\t21\t11\t10\t5\tFay /Reed/\n"
         "B\t18\t4\t28\t1\t11\t13\tAdam /Hart/\n"
         "B\t19\t4\t29\t2\t11\t14\tAnn /Cole/\n"
         "B\t20\t4\t30\t3\t12\t15\tBen /Lane/\n"
         "B\t21\t4\t31\t4\t12\t16\tBea /Moss/\n"
         "G\t1\t2\t2\n"
         "G\t2\t4\t4\n"
         "G\t3\t5\t8\n"
         "G\t4\t5\t16\n"
         "G\t5\t1\t32\n"},
        {ChartKind::Hourglass, 15, 0,
         "B\t1\t0\t1\t15\t0\t0\tJon /Hart/\n"
         "B\t2\t1\t2\t13\t1\t0\tHal /Hart/\n"
         "B\t3\t1\t3\t14\t1\t0\tIda /Webb/\n"
         "B\t4\t2\t4\t9\t2\t0\tEli /Hart/\n"
         "B\t5\t2\t5\t11\t2\t0\tFay /Reed/\n"
         "B\t6\t2\t6\t12\t3\t0\tGus /Webb/\n"
         "B\t7\t2\t7\t10\t3\t0\tEva /Hart/\n"
         "B\t8\t3\t8\t5\t4\t0\tCarl /Hart/\n"
         "B\t9\t3\t9\t7\t4\t0\tCora /Lane/\n"
         "B\t10\t3\t10\t16\t5\t0\tKit /Reed/\n"
         "B\t11\t3\t14\t6\t7\t0\tDan /Hart/\n"
         "B\t12\t3\t15\t8\t7\t0\tDora /Lane/\n"
         "B\t13\t4\t16\t1\t8\t0\tAdam /Hart/\n"
         "B\t14\t4\t17\t2\t8\t0\tAnn /Cole/\n"
         "B\t15\t4\t18\t3\t9\t0\tBen /Lane/\n"
         "B\t16\t4\t19\t4\t9\t0\tBea /Moss/\n"
         "B\t17\t4\t21\t11\t10\t5\tFay /Reed/\n"
         "B\t18\t4\t28\t1\t11\t13\tAdam /Hart/\n"
         "B\t19\t4\t29\t2\t11\t14\tAnn /Cole/\n"
         "B\t20\t4\t30\t3\t12\t15\tBen /Lane/\n"
         "B\t21\t4\t31\t4\t12\t16\tBea /Moss/\n"
         "P\t22\t0\t1\t17\t1\t0\tLiv /Park/\n"
         "B\t23\t-1\t1\t18\t22\t0\tMax /Hart/\n"
         "G\t1\t2\t2\n"
         "G\t2\t4\t4\n"
         "G\t3\t5\t8\n"
         "G\t4\t5\t16\n"
         "G\t5\t1\t32\n"},
        {ChartKind::Fan, 15, 0,
         "B\t1\t0\t1\t15\t0\t0\tJon /Hart/\n"
         "B\t2\t1\t2\t13\t1\t0\tHal /Hart/\n"
         "B\t3\t1\t3\t14\t1\t0\tIda /Webb/\n"
         "B\t4\t2\t4\t9\t2\t0\tEli /Hart/\n"
         "B\t5\t2\t5\t11\t2\t0\tFay /Reed/\n"
         "B\t6\t2\t6\t12\t3\t0\tGus /Webb/\n"
         "B\t7\t2\t7\t10\t3\t0\tEva /Hart/\n"
         "B\t8\t3\t8\t5\t4\t0\tCarl /Hart/\n"
         "B\t9\t3\t9\t7\t4\t0\tCora /Lane/\n"
         "B\t10\t3\t10\t16\t5\t0\tKit /Reed/\n"
         "B\t11\t3\t14\t6\t7\t0\tDan /Hart/\n"
         "B\t12\t3\t15\t8\t7\t0\tDora /Lane/\n"
         "B\t13\t4\t16\t1\t8\t0\tAdam /Hart/\n"
         "B\t14\t4\t17\t2\t8\t0\tAnn /Cole/\n"
         "B\t15\t4\t18\t3\t9\t0\tBen /Lane/\n"
         "B\t16\t4\t19\t4\t9\t0\tBea /Moss/\n"
         "B\t17\t4\t21\t11\t10\t5\tFay /Reed/\n"
         "B\t18\t4\t28\t1\t11\t13\tAdam /Hart/\n"
         "B\t19\t4\t29\t2\t11\t14\tAnn /Cole/\n"
         "B\t20\t4\t30\t3\t12\t15\tBen /Lane/\n"
         "B\t21\t4\t31\t4\t12\t16\tBea /Moss/\n"
         "G\t1\t2\t2\n"
         "G\t2\t4\t4\n"
         "G\t3\t5\t8\n"
         "G\t4\t5\t16\n"
         "G\t5\t1\t32\n"},
        {ChartKind::Relationship, 9, 10,
         "B\t1\t0\t1\t1\t0\t0\t1\tAdam /Hart/\n"
         "B\t2\t-1\t1\t5\t1\t0\t1\tCarl /Hart/\n"
         "B\t3\t-2\t1\t9\t2\t0\t1\tEli /Hart/\n"
         "B\t4\t-1\t2\t6\t1\t0\t1\tDan /Hart/\n"
         "B\t5\t-2\t2\t10\t4\t0\t1\tEva /Hart/\n"
         "B\t6\t0\t1\t3\t0\t0\t2\tBen /Lane/\n"
         "B\t7\t-1\t1\t7\t6\t0\t2\tCora /Lane/\n"
         "B\t8\t-2\t1\t9\t7\t3\t2\tEli /Hart/\n"
         "B\t9\t-1\t2\t8\t6\t0\t2\tDora /Lane/\n"
         "B\t10\t-2\t2\t10\t9\t5\t2\tEva /Hart/\n"
         "L\t1\t1st cousin\n"
         "L\t2\t1st cousin\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(chartKindName(c.kind));
        EXPECT_EQ(joined(buildChart(s, c.kind, c.person, o, c.other), s), c.lines);
    }
}

TEST(Charts, DistinctCountsAndReferencesOfTheCollapse) {
    const RecordStore s = collapse();
    // Generation 4: 16 places, five people (the four great-great-grandparents
    // twice over, and Fay again above herself).
    const auto counts = distinctAncestors(s, 15, 6);
    // Guards the indexing below. Entry 0 is generation 1, so counts[3] is generation 4 and
    // counts[5] generation 6, where Fay comes up again as Kit's mother.
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts[3].places, 16);
    EXPECT_EQ(counts[3].distinct, 5);
    // The cycle goes on for ever, one person a generation.
    EXPECT_EQ(counts[5].distinct, 1);
    // At twelve generations the cycle still ends at its reference box.
    ChartOptions o;
    o.up = 12;
    // The same 21 boxes as with five generations: a person already drawn gets a reference box and
    // nothing above it, which is what keeps the cycle finite.
    const Chart c = buildChart(s, ChartKind::Ancestors, 15, o);
    EXPECT_EQ(c.boxCount(), 21);
    for (const ChartBox& b : c.boxes)
        if (b.reference) {
            // A reference leads in one step to a full box of the same person and never to another
            // reference, as from box 17 to box 5.
            EXPECT_EQ(c.box(b.reference).person, b.person);
            EXPECT_EQ(c.box(b.reference).reference, 0);
        }
}

TEST(Charts, RelationshipLinesAreWordedInTheChartsLanguage) {
    const RecordStore s = collapse();
    // An empty language gives the English words.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en", "1st cousin"}, {"de", "der Cousin 1. Grades"}, {"fr", "le cousin germain"}, {"", "1st cousin"}};
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(language);
        ChartOptions o;
        o.language = language;
        const Chart c = buildChart(s, ChartKind::Relationship, 9, o, 10);
        // The two lines run through the Hart and the Lane grandparents. Only the first is
        // compared, and the size has to be checked before it is indexed.
        ASSERT_EQ(c.lineWords.size(), 2u);
        EXPECT_EQ(c.lineWords[0], words);
    }
}

// A box's years in the chart's language: the qualifier's word before the
// year, and a lone birth or death marked in the language's letters.
TEST(Charts, LifeYearsAreWrittenInTheChartsLanguage) {
    // Three people for the three forms: both dates, a birth alone and a death alone.
    const test::TempGedcom file(test::TempGedcom::lines(
        {"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 BIRT", "2 DATE ABT 1820", "1 DEAT", "2 DATE BEF 1890",
         "0 @I2@ INDI", "1 BIRT", "2 DATE AFT 1850", "0 @I3@ INDI", "1 DEAT", "2 DATE 1901", "0 TRLR"}));
    Tovel1 state;
    test::loadInto(state.store, file.path());
    // The bytes e2 80 93 are the dash between the years in UTF-8. The literal is broken after them
    // where the next letter is a hex digit, as in "bef." and "av.", because a hex escape takes in
    // all the hex digits that follow. The German "vor" needs no break.
    struct Case {
        const char* lang;
        const char *both, *born, *died;
    } const cases[] = {
        {"en",
         "abt. 1820\xe2\x80\x93"
         "bef. 1890",
         "b. aft. 1850", "d. 1901"},
        {"de", "um 1820\xe2\x80\x93vor 1890", "geb. nach 1850", "gest. 1901"},
        {"fr",
         "vers 1820\xe2\x80\x93"
         "av. 1890",
         "n. apr. 1850", "d. 1901"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(lifeYears(state, 1, c.lang), c.both);
        EXPECT_EQ(lifeYears(state, 2, c.lang), c.born);
        EXPECT_EQ(lifeYears(state, 3, c.lang), c.died);
    }
}

// An unknown person gives a chart without boxes, not an error, and so does a relationship chart
// whose second person is 0.
TEST(Charts, OutsideTheFileOrWithoutASecondPersonIsEmpty) {
    const RecordStore s = collapse();
    for (ChartKind k : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
        EXPECT_EQ(buildChart(s, k, 0, {}).boxCount(), 0);
        EXPECT_EQ(buildChart(s, k, 999, {}).boxCount(), 0);
    }
    EXPECT_EQ(buildChart(s, ChartKind::Relationship, 15, {}, 0).boxCount(), 0);
    // Two people without a common ancestor: both drawn, no line.
    const Chart none = buildChart(s, ChartKind::Relationship, 15, {}, 17);
    // Jon and Liv are partners without a shared ancestor. This differs from the empty chart above:
    // both people exist, so both get a box.
    EXPECT_EQ(none.boxCount(), 2);
    EXPECT_TRUE(none.lineWords.empty());
}

TEST(Charts, EveryBoxIsHitAtItsCentreAndTheArrowsFollowTheLinks) {
    const RecordStore s = collapse();
    for (ChartKind k : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
        for (bool full : {false, true}) {
            ChartOptions o;
            o.up = 5;
            o.fullCircle = full;
            // The second person 10 is passed for all kinds but is there for the relationship
            // chart, which starts from 9 instead of 15.
            const Chart c = buildChart(s, k, k == ChartKind::Relationship ? 9 : 15, o, 10);
            SCOPED_TRACE(chartKindName(k));
            for (int32_t n = 1; n <= c.boxCount(); ++n) {
                const ChartPoint p = boxCentre(c, n);
                // Drawing and hit testing must agree on the layout. Getting n back also shows that
                // no other box is hit at this one's centre. Box numbers start at 1.
                EXPECT_EQ(chartHit(c, p.x, p.y), n);
            }
        }
    }
    // From Jon, up leads to his father Hal, down to his child Max although that box hangs from the
    // partner's, and right to the partner Liv.
    const Chart c = buildChart(s, ChartKind::Hourglass, 15, {});
    EXPECT_EQ(c.box(chartStep(c, 1, ChartStep::Up)).person, 13);
    EXPECT_EQ(c.box(chartStep(c, 1, ChartStep::Down)).person, 18);
    EXPECT_EQ(c.box(chartStep(c, 1, ChartStep::Right)).person, 17);
    EXPECT_EQ(c.box(chartStep(c, 2, ChartStep::Right)).person, 14);
    // 0 means there is no box that way.
    EXPECT_EQ(chartStep(c, 1, ChartStep::Left), 0);
}

}  // namespace
