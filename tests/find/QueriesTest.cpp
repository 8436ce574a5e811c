// SPDX-License-Identifier: GPL-3.0-or-later
// The record questions: seeds, best values, ties in store order, the
// collecting questions, the questions with N and the limit of 200.
#include "find/Queries.h"

#include <gtest/gtest.h>

#include "FindTestSupport.h"

using namespace tovel;
using namespace tovel::test;

namespace {

using Ids = std::vector<int32_t>;

// state has to stand before b, which binds a reference to state.store.
struct Store {
    Tovel1 state;
    FindStoreBuilder b{state.store};
    // Today is fixed because the birth questions compare with it; with the real date, the expected
    // lists would change as time passes.
    Store() { state.todayOverride = DateParts{7, 3, 2031}; }

    // Runs question q from the given current records.
    Ids ask(int32_t q, int32_t currentIndividual = 1, int32_t currentFamily = 0) {
        // The current records are the seeds: a question may list them when nothing beats its start
        // value, and it moves them to the records it finds. They are therefore set anew before
        // each run.
        state.store.CurrentIndividual = currentIndividual;
        state.store.CurrentFamily = currentFamily;
        state.FoundIndividuals.count = state.FoundFamilies.count = 0;
        runQuestion(state, q);
        // Of the questions asked through here, 9 and 12 to 14 answer with families. Questions 4
        // and 5 do too, but they take N and are tested by calling familiesWithChildren.
        const bool families = q == 9 || q >= 12;
        const FoundList& l = families ? state.FoundFamilies : state.FoundIndividuals;
        // The total covers the found lists together, so this also fails if the list not read here
        // was filled.
        EXPECT_EQ(state.FoundTotal, l.count) << q;
        return entries(l);
    }
};

TEST(Queries, TheListOfQuestions) {
    EXPECT_EQ(kQuestionCount, 15);
    EXPECT_STREQ(kQuestionItems[0], "Earliest born");
    EXPECT_STREQ(kQuestionItems[7], "Person with most descendents");
    EXPECT_STREQ(kQuestionItems[14], "Largest age gap btw 1st and last child");
    for (int32_t q = 0; q < kQuestionCount; ++q) EXPECT_EQ(questionTakesN(q), q == 4 || q == 5 || q == 6 || q == 8);
}

TEST(Queries, TodayAsADateText) {
    EXPECT_EQ(dateText({7, 3, 2031}), "7 MAR 2031");
    EXPECT_EQ(dateText({25, 12, 1999}), "25 DEC 1999");
}

TEST(Queries, NumbersForN) {
    // Blanks around the number, a sign, a bare leading or trailing point and an exponent are
    // accepted.
    for (const char* yes : {"0", "3", " 3 ", "-2", "+4", "1.5", ".5", "2.", "1e2", "1E+2"})
        EXPECT_TRUE(isNumberText(yes)) << yes;
    // A digit is needed before the exponent and after it, so "1e" and "e2" fail, as do a lone
    // point or sign.
    for (const char* no : {"", " ", "abc", "3x", "1 2", ".", "-", "1e", "e2", "1.2.3"})
        EXPECT_FALSE(isNumberText(no)) << no;
    // Halves round to the even neighbour: 2.5 goes down to 2, 3.5 up to 4.
    EXPECT_EQ(questionParameter("2.5"), 2);
    EXPECT_EQ(questionParameter("3.5"), 4);
    EXPECT_EQ(questionParameter("abc"), 0);
    // The leading number is taken even from text that isNumberText refuses; text with none gives
    // 0.
    EXPECT_EQ(questionParameter("12abc"), 12);
    // N stays a floating-point number, so a huge value neither overflows nor gets clipped.
    EXPECT_EQ(questionParameter("1e30"), 1e30);
}

TEST(BornQuestions, NoDateThatParsesListsTheSeed) {
    Store t;
    t.b.person(1, "A", "ABT 1750");
    t.b.person(2, "B", "");
    t.b.person(3, "C", "(about 1800)");
    EXPECT_EQ(t.ask(0, 2), (Ids{2}));
    EXPECT_EQ(t.ask(1, 3), (Ids{3}));
    // The seed is listed by its number alone, so even 0, which is no person, comes back.
    EXPECT_EQ(t.ask(0, 0), (Ids{0}));
}

TEST(BornQuestions, TiesInStoreOrderAndTheCurrentRecordMoves) {
    Store t;
    t.b.person(1, "A", "1800");
    t.b.person(2, "B", "ABT 1750");  // not a date
    t.b.person(3, "C", "1750");      // 15 JUN 1750
    t.b.person(4, "D", "1900");
    t.b.person(5, "E", "15 JUN 1750");
    t.b.person(6, "F", "16 JUN 1750");
    t.b.person(7, "G", "JUN 1950");
    t.b.person(8, "H", "1 JUN 1950");
    // The seed 4 drops out once a better date is found. A year alone counts as 15 June, so "1750"
    // ties with E and beats F by a day.
    EXPECT_EQ(t.ask(0, 4), (Ids{3, 5}));
    // The current record follows each person listed and ends on the last one.
    EXPECT_EQ(t.state.store.CurrentIndividual, 5);
    // Question 1 wants the latest birth. H stands alone, so "JUN 1950" does not tie with "1 JUN
    // 1950".
    EXPECT_EQ(t.ask(1), (Ids{8}));
    // A birth after today does not beat the start value.
    t.b.person(9, "I", "8 MAR 2031");
    t.b.person(10, "J", "7 MAR 2031");
    EXPECT_EQ(t.ask(0, 1), (Ids{3, 5}));
    // One equal to the start value is listed after the seed.
    Store u;
    // The earliest-born search starts from today, 7 March 2031. A is born later and cannot beat
    // it; B equals it, which joins the list without clearing the seed.
    u.b.person(1, "A", "9 MAR 2031");
    u.b.person(2, "B", "7 MAR 2031");
    EXPECT_EQ(u.ask(0, 1), (Ids{1, 2}));
    Store v;
    // The same for the latest birth, whose start value is 15 June 100: B only equals it and is
    // added after the seed.
    v.b.person(1, "A", "JUN 100");
    v.b.person(2, "B", "15 JUN 100");
    EXPECT_EQ(v.ask(1, 1), (Ids{1, 2}));
}

TEST(DeathQuestions, AgeLimits) {
    Store t;
    t.b.person(1, "A", "1 JAN 1700", "1 JAN 1900");   // 200
    t.b.person(2, "B", "1 JAN 1800", "31 DEC 1998");  // 198
    t.b.person(3, "C", "1 JAN 1850", "1 JUN 1850");   // 0
    t.b.person(4, "D", "1 JAN 1850", "2 JAN 1851");   // 1
    t.b.person(5, "E", "1 JAN 1850", "");             // alive: "now"
    t.b.person(6, "F", "1 JAN 1850", "ABT 1900");     // cannot calculate
    t.b.person(7, "G", "1 JAN 1801", "1 JAN 1999");   // 198
    t.b.person(8, "H", "ABT 1850", "1 JAN 1851");
    // Ages are whole years and 200 is already too high, so A is passed over and the two at 198
    // tie.
    EXPECT_EQ(t.ask(2, 3), (Ids{2, 7}));
    // An age of 0 does not count for the youngest either, so D at 1 wins over C.
    EXPECT_EQ(t.ask(3, 3), (Ids{4}));
    // Nobody qualifies: the seed.
    Store u;
    // A's age of 0 does not beat the start value of either question, so whichever seed is given
    // remains.
    u.b.person(1, "A", "1 JAN 1850", "1 JUN 1850");
    u.b.person(2, "B");
    EXPECT_EQ(u.ask(2, 2), (Ids{2}));
    EXPECT_EQ(u.ask(3, 1), (Ids{1}));
}

TEST(MarriageQuestions, GapBetweenHusbandAndWife) {
    Store t;
    t.b.person(1, "H1", "1 JAN 1800");
    t.b.person(2, "W1", "1 JAN 1810");  // 10
    t.b.person(3, "H2", "2 JAN 1800");
    t.b.person(4, "W2", "1 JAN 1800");  // the wife elder by a day
    t.b.person(5, "H3", "1850");
    t.b.person(6, "W3", "ABT 1900");
    t.b.person(7, "H4", "5 MAY 1820");
    t.b.person(8, "W4", "6 MAY 1830");  // 10
    t.b.family(1, 1, 2);
    t.b.family(2, 3, 4);
    t.b.family(3, 5, 6);
    t.b.family(4, 7, 8);
    t.b.family(5, 1, 0);
    // The gap is counted in whole years: family 4 has ten years and a day, family 1 exactly ten,
    // and they tie. Family 3 has no usable date for the wife, and the seed 5 has no wife at all.
    EXPECT_EQ(t.ask(9, 1, 5), (Ids{1, 4}));
    EXPECT_EQ(t.state.store.CurrentFamily, 4);
    // A same-day couple ties the start value 0 and follows the seed.
    Store u;
    u.b.person(1, "H", "1 JAN 1800");
    u.b.person(2, "W", "1 JAN 1800");
    u.b.family(1, 1, 2);
    u.b.family(2, 1, 0);
    // The gap of 0 equals the start value, so family 1 is added to the seed instead of replacing
    // it. The next line shows the same with 0, no family, as the seed.
    EXPECT_EQ(u.ask(9, 1, 2), (Ids{2, 1}));
    EXPECT_EQ(u.ask(9, 1, 0), (Ids{0, 1}));
}

TEST(MarriageQuestions, AgesAtMarriagePerSpouseFamily) {
    Store t;
    t.b.person(1, "A", "1 JAN 1800");
    t.b.person(2, "B", "1 JAN 1810");
    t.b.person(3, "C", "ABT 1800");
    t.b.person(4, "D", "1 JAN 1805");
    t.b.family(1, 1, 2, {}, "1 JAN 1830");  // A 30, B 20
    t.b.family(2, 1, 4, {}, "1 JAN 1840");  // A 40, D 35
    t.b.family(3, 3, 4, {}, "1 JAN 1825");  // D 20
    t.b.family(4, 1, 0, {}, "ABT 1850");
    // Question 10 takes the highest age at a marriage, A's 40 in family 2. Question 11 takes the
    // lowest, 20, reached by B in family 1 and by D in family 3, not in D's other marriage at 35.
    EXPECT_EQ(t.ask(10, 2), (Ids{1}));
    EXPECT_EQ(t.ask(11, 1), (Ids{2, 4}));
    // Two marriages at the same age list the person twice.
    Store u;
    u.b.person(1, "A", "1 JAN 1800");
    u.b.person(2, "B", "1 JAN 1800");
    u.b.family(1, 1, 0, {}, "1 MAR 1820");
    u.b.family(2, 1, 0, {}, "1 JUN 1820");
    u.b.family(3, 2, 0, {}, "1820");
    // The year 1820 alone counts as 15 June, so B is 20 as well and ties with both of A's
    // marriages.
    EXPECT_EQ(u.ask(11, 2), (Ids{1, 1, 2}));
    // A spouse family that is not in the store has no marriage date.
    u.state.store.individuals.at(2).spouseFamilyNumbers[1] = 77;
    // Index 0 marks the link as unresolved. It is set by hand along with the number because
    // resolvePointers is not run again here; B then has no age at marriage and leaves the list.
    u.state.store.individuals.at(2).spouseFamilyIndexes[1] = 0;
    EXPECT_EQ(u.ask(10, 2), (Ids{1, 1}));
}

TEST(CollectingQuestions, ChildrenBornBeforeMarriage) {
    Store t;
    t.b.person(1, "C1", "1 JAN 1850");
    t.b.person(2, "C2", "1 JAN 1860");
    t.b.person(3, "C3", "ABT 1840");
    t.b.family(1, 0, 0, {1, 2}, "1 JAN 1850");  // on the day
    t.b.family(2, 0, 0, {2, 1}, "1 JAN 1855");  // only the first child counts
    t.b.family(3, 0, 0, {3}, "1 JAN 1855");
    t.b.family(4, 0, 0, {}, "1 JAN 1855");
    t.b.family(5, 0, 0, {2}, "1870");
    // A birth on the wedding day counts, so family 1 is listed. Family 2 is not: its first child
    // came in 1860, and the second, born in 1850, is not looked at. No seed appears, since
    // collecting questions start from an empty list.
    EXPECT_EQ(t.ask(12), (Ids{1, 5}));
}

TEST(CollectingQuestions, TwinsAreNeighbours) {
    Store t;
    t.b.person(1, "A", "1 JAN 1850");
    t.b.person(2, "B", "1 JAN 1852");
    t.b.person(3, "C", "1 JAN 1850");
    t.b.person(4, "D", "3 MAY 1855");
    t.b.person(5, "E", "3 MAY 1855");
    t.b.person(6, "F", "1850");
    t.b.person(7, "G", "1850");
    t.b.person(8, "H", "ABT 1850");
    t.b.family(1, 0, 0, {1, 2, 3});     // first and third
    t.b.family(2, 0, 0, {1, 2, 4, 5});  // third and fourth
    t.b.family(3, 0, 0, {6, 7, 4, 5});  // listed once
    t.b.family(4, 0, 0, {8, 8});        // not dates
    t.b.family(5, 0, 0, {4});
    // Only children next to each other in the family's order are compared, so 1 and 3 in family 1
    // are missed. Equal texts are not enough either: family 4 repeats "ABT 1850", which is no
    // date.
    EXPECT_EQ(t.ask(13), (Ids{2, 3}));
}

TEST(CollectingQuestions, GapBetweenFirstAndLastChild) {
    Store t;
    t.b.person(1, "A", "1 JAN 1850");
    t.b.person(2, "B", "1 JAN 1860");
    t.b.person(3, "C", "31 DEC 1859");
    t.b.person(4, "D", "ABT 1870");
    t.b.family(1, 0, 0, {1, 3});     // 9
    t.b.family(2, 0, 0, {1, 4, 2});  // 10
    t.b.family(3, 0, 0, {2, 1});     // 10
    t.b.family(4, 0, 0, {1, 4});     // the last child has no date
    t.b.family(5, 0, 0, {});
    // The order of the two births does not matter: family 3 lists the younger child first and
    // still has a gap of 10. Only the first and last child are read, so the undated middle child
    // of family 2 does no harm.
    EXPECT_EQ(t.ask(14), (Ids{2, 3}));
    // One child is compared with itself.
    Store u;
    u.b.person(1, "A", "1850");
    u.b.family(1, 0, 0, {1});
    u.b.family(2, 0, 0, {});
    // A gap of 0 is still an answer when nothing larger exists, but a family without children has
    // no gap.
    EXPECT_EQ(u.ask(14), (Ids{1}));
    Store none;
    none.b.family(1, 0, 0, {});
    // With no gap to be found the list stays empty; unlike question 9, this one does not fall back
    // on a seed.
    EXPECT_EQ(none.ask(14), (Ids{}));
}

TEST(QuestionsWithN, ChildrenAndMarriages) {
    Store t;
    t.b.person(1, "A");
    t.b.person(2, "B");
    t.b.person(3, "C");
    t.b.family(1, 1, 2, {3});
    t.b.family(2, 1, 0, {});
    t.b.family(3, 0, 0, {1, 2, 3});
    t.b.family(4, 0, 3, {});
    // A count left by an earlier search, set by hand: the question has to clear this list too, or
    // its 3 would stay in the total.
    t.state.FoundSources.count = 3;
    // The last argument picks the side: false for fewer than N, true for more. Both are strict, so
    // N = 1 finds the families with none.
    familiesWithChildren(t.state, 1, false);
    EXPECT_EQ(entries(t.state.FoundFamilies), (Ids{2, 4}));
    EXPECT_EQ(t.state.FoundSources.count, 0);
    EXPECT_EQ(t.state.FoundTotal, 2);
    familiesWithChildren(t.state, 0, true);
    EXPECT_EQ(entries(t.state.FoundFamilies), (Ids{1, 3}));
    // Every family has more than -1 children, and fewer than 1e30, so both limits give all four.
    familiesWithChildren(t.state, -1, true);
    EXPECT_EQ(t.state.FoundTotal, 4);
    familiesWithChildren(t.state, 1e30, false);
    EXPECT_EQ(t.state.FoundTotal, 4);

    t.state.FoundFamilies.count = 5;
    peopleMarriedMoreThan(t.state, 0);
    // Marriages are counted from the spouse families. Person 3 is listed for family 4, not for
    // being a child in families 1 and 3.
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1, 2, 3}));
    EXPECT_EQ(t.state.FoundFamilies.count, 0);
    peopleMarriedMoreThan(t.state, 1);
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1}));
    EXPECT_EQ(t.state.FoundTotal, 1);
}

TEST(QuestionLimits, TwoHundredPerList) {
    Store t;
    // Person 230 alone is born in 1700 and sits beyond the 200th place, so the better value is met
    // only when the list is already full of ties.
    for (int32_t n = 1; n <= 250; ++n) t.b.person(n, "X", n == 230 ? "1 JAN 1700" : "1 JAN 1750");
    for (int32_t n = 1; n <= 250; ++n) t.b.family(n, 0, 0, {1, 2});
    // The first 200 holders in store order; a better value after the list
    // is full still wins.
    Ids first200;
    for (int32_t n = 1; n <= 200; ++n) first200.push_back(n);
    EXPECT_EQ(t.ask(1, 1), first200);
    // The current record stops with the last person listed, not with the last one that ties.
    EXPECT_EQ(t.state.store.CurrentIndividual, 200);
    // A better value empties the list before adding its holder, which is why a full list does not
    // block it.
    EXPECT_EQ(t.ask(0, 1), (Ids{230}));
    // The families all have the same two children, born on one day: each has twins, and each ties
    // with a gap of 0.
    EXPECT_EQ(t.ask(13), first200);
    EXPECT_EQ(t.ask(14), first200);
    familiesWithChildren(t.state, 0, true);
    EXPECT_EQ(entries(t.state.FoundFamilies), first200);
    EXPECT_EQ(t.state.FoundTotal, 200);
}

}  // namespace

namespace {

// 1 and 2 have 3 and 4; 3 and 9 have 5 and 6; 7 and 8 have 10; 10 has 11.
struct Descendants : Store {
    Descendants() {
        // The people come first because family looks up its partners in the store to give them
        // their spouse family.
        for (int32_t n = 1; n <= 11; ++n) b.person(n, "P" + std::to_string(n));
        b.family(1, 1, 2, {3, 4});
        b.family(2, 3, 9, {5, 6});
        b.family(3, 7, 8, {10});
        b.family(4, 10, 0, {11});
        state.store.resolvePointers();
    }
};

TEST(DescendantQuestions, MostAndMoreThanN) {
    Descendants t;
    personWithMostDescendents(t.state);
    // Descendants of every generation count: 1 and 2 have 3, 4, 5 and 6, which makes 4 each.
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1, 2}));
    EXPECT_EQ(t.state.FoundTotal, 2);
    // The counts stay in the records after the question, even for person 11, who has no
    // descendants.
    EXPECT_TRUE(t.state.store.ind(11).countsCached);

    t.state.FoundNotes.count = 4;
    peopleWithMoreDescendents(t.state, 1);
    // Persons 3, 7, 8 and 9 have two descendants each. Person 10 has exactly one and is left out,
    // as the limit is strict.
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(t.state.FoundNotes.count, 0);
    // The second run meets counts that are already cached and must give the same list, refilled
    // and not added to.
    peopleWithMoreDescendents(t.state, 1);
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1, 2, 3, 7, 8, 9}));
    peopleWithMoreDescendents(t.state, 2);
    EXPECT_EQ(entries(t.state.FoundIndividuals), (Ids{1, 2}));
    EXPECT_EQ(t.state.FoundTotal, 2);
    peopleWithMoreDescendents(t.state, -1);
    EXPECT_EQ(t.state.FoundTotal, 11);

    // Nobody has descendants: everybody ties at 0.
    Store u;
    u.b.person(1, "A");
    u.b.person(2, "B");
    personWithMostDescendents(u.state);
    // Everybody is listed at 0 and no seed is involved; the empty store below gives an empty list.
    EXPECT_EQ(entries(u.state.FoundIndividuals), (Ids{1, 2}));
    Store empty;
    personWithMostDescendents(empty.state);
    EXPECT_EQ(empty.state.FoundTotal, 0);
}

TEST(DescendantQuestions, FromTheWindow) {
    Descendants t;
    FindWindowLogic f(t.state);
    f.Form_Load();
    f.Combo2ListIndex = 7;
    // Question 7 takes no N, so picking it runs it at once.
    f.Combo2_Click();
    EXPECT_EQ(render(f), "Results (2 items found)\n-------INDIVIDUALS-------\nI001. P1\nI002. P2\n");
    EXPECT_EQ(t.state.FoundPosition, 1);

    f.Combo2ListIndex = 8;
    // Question 8 needs N: picking it only enables Text2, and Command5_Click does the search.
    f.Combo2_Click();
    EXPECT_TRUE(f.Text2Enabled);
    f.Text2 = "two";  // not a number: N is 0
    f.Command5_Click();
    // With N at 0, the seven are 1, 2, 3, 7, 8, 9 and 10. Question 4 differs here: text that is no
    // number leaves its results as they were.
    EXPECT_EQ(t.state.FoundTotal, 7);
    f.Text2 = "2.5";  // rounds to 2
    f.Command5_Click();
    // Going again with the same N must replace the list, not add the two people a second time.
    f.Command5_Click();
    EXPECT_EQ(render(f), "Results (2 items found)\n-------INDIVIDUALS-------\nI001. P1\nI002. P2\n");
}

}  // namespace
