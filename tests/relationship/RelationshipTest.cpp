// SPDX-License-Identifier: GPL-3.0-or-later
#include "relationship/Relationship.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <tuple>

#include "RelationshipFamily.h"
#include "TempGedcom.h"
#include "session/Tovel1.h"

using namespace tovel;
using tovel::test::loadText;

namespace {

const std::string kNote = "\r\n\r\n(Blood relations only)";

std::string both(const std::string& line1, const std::string& line3) { return line1 + "\r\n\r\n" + line3 + kNote; }
// The answer with the further lines of blood after it.
std::string further(const std::string& line1, const std::string& line3, const std::vector<std::string>& more) {
    std::string s = line1 + "\r\n\r\n" + line3 + "\r\n";
    for (const std::string& l : more) s += "\r\n" + l;
    return s + kNote;
}

class RelationshipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        state_ = new Tovel1;
        loadText(state_->store, test::relationshipFamily());
    }
    static void TearDownTestSuite() {
        delete state_;
        state_ = nullptr;
    }
    // Record number to RecordIndex; 0 stays the empty record.
    static int32_t at(int number) { return number == 0 ? 0 : state_->store.lookupInd(number); }
    static std::string answer(int a, int b) { return relationshipText(state_->store, at(a), at(b), "\r\n"); }

    static Tovel1* state_;
};
Tovel1* RelationshipTest::state_ = nullptr;

// People by number (see RelationshipFamily.h): the men's line Tom 11..22 and
// the women's line Ann 31..42 are k and m generations below Adam and Eve.
TEST_F(RelationshipTest, WordingOfEveryRule) {
    struct Case {
        int a, b;
        std::string text;
    } cases[] = {
        // Cousins, the phrase serving both sentences.
        {12, 32,
         both("Tom Hale is 1st cousin of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin of Tom Hale")},
        {12, 33,
         both("Tom Hale is 1st cousin once removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin once removed of Tom Hale")},
        {33, 12,
         both("Ann Hale is 1st cousin once removed of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is 1st cousin once removed of Ann Hale")},
        {12, 34,
         both("Tom Hale is 1st cousin twice removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin twice removed of Tom Hale")},
        {12, 35,
         both("Tom Hale is 1st cousin thrice removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin thrice removed of Tom Hale")},
        {12, 36,
         both("Tom Hale is 1st cousin 4 times removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin 4 times removed of Tom Hale")},
        {13, 35,
         both("Tom Hale is 2nd cousin twice removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 2nd cousin twice removed of Tom Hale")},
        {14, 38,
         both("Tom Hale is 3rd cousin 4 times removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 3rd cousin 4 times removed of Tom Hale")},
        {21, 41,
         both("Tom Hale is 10th cousin of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 10th cousin of Tom Hale")},
        {22, 42,
         both("Tom Hale is 11th cousin of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 11th cousin of Tom Hale")},
        {22, 32,
         both("Tom Hale is 1st cousin 10 times removed of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is 1st cousin 10 times removed of Tom Hale")},
        // The same person: one sentence.
        {13, 13, "Tom Hale is Tom Hale" + kNote},
        {54, 54, "Rex Lone is Rex Lone" + kNote},
        {0, 0, " is " + kNote},
        // Siblings, half-siblings through the mother alone included; m is a man, U takes the neutral word.
        {11, 31,
         both("Tom Hale is the brother of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is the sister of Tom Hale")},
        {31, 11,
         both("Ann Hale is the sister of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is the brother of Ann Hale")},
        {4, 31,
         both("Hal Stone is the half brother of Ann Hale (through Eve Hale)",
              "Ann Hale is the half sister of Hal Stone")},
        {5, 11,
         both("Max Hale is the brother of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is the brother of Max Hale")},
        {11, 6,
         both("Tom Hale is the brother of Uli Hale (through Adam Hale and Eve Hale)",
              "Uli Hale is the sibling of Tom Hale")},
        // Parent and child.
        {31, 9,
         further("Ann Hale is mother of Tom Hale", "Tom Hale is son of Ann Hale",
                 {"Ann Hale is also the grand aunt of Tom Hale (through Adam Hale and Eve Hale)"})},
        {11, 12, both("Tom Hale is father of Tom Hale", "Tom Hale is son of Tom Hale")},
        {5, 8, both("Max Hale is father of Uma Hale", "Uma Hale is child of Max Hale")},
        {12, 11, both("Tom Hale is son of Tom Hale", "Tom Hale is father of Tom Hale")},
        {8, 5, both("Uma Hale is child of Max Hale", "Max Hale is father of Uma Hale")},
        // Direct lines of two generations and more.
        {1, 12, both("Adam Hale is the grand father of Tom Hale", "Tom Hale is the grand son of Adam Hale")},
        {1, 33,
         both("Adam Hale is the great grand father of Ann Hale", "Ann Hale is the great grand daughter of Adam Hale")},
        {33, 1,
         both("Ann Hale is the great grand daughter of Adam Hale", "Adam Hale is the great grand father of Ann Hale")},
        {2, 14,
         both("Eve Hale is the great great grand mother of Tom Hale",
              "Tom Hale is the great great grand son of Eve Hale")},
        {2, 8, both("Eve Hale is the grand mother of Uma Hale", "Uma Hale is the grand child of Eve Hale")},
        // Through a sibling: uncle and aunt without "the ", then the grand forms.
        {11, 32,
         both("Tom Hale is uncle of Ann Hale (through Adam Hale and Eve Hale)", "Ann Hale is niece of Tom Hale")},
        {31, 8,
         both("Ann Hale is aunt of Uma Hale (through Adam Hale and Eve Hale)",
              "Uma Hale is nephew or niece of Ann Hale")},
        {6, 12,
         both("Uli Hale is uncle or aunt of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is nephew of Uli Hale")},
        {5, 12,
         both("Max Hale is uncle of Tom Hale (through Adam Hale and Eve Hale)", "Tom Hale is nephew of Max Hale")},
        {11, 8,
         both("Tom Hale is uncle of Uma Hale (through Adam Hale and Eve Hale)",
              "Uma Hale is nephew or niece of Tom Hale")},
        {11, 33,
         both("Tom Hale is the grand uncle of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is the grand niece of Tom Hale")},
        {31, 13,
         both("Ann Hale is the grand aunt of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is the grand nephew of Ann Hale")},
        {11, 35,
         both("Tom Hale is the great great grand uncle of Ann Hale (through Adam Hale and Eve Hale)",
              "Ann Hale is the great great grand niece of Tom Hale")},
        {35, 11,
         both("Ann Hale is the great great grand niece of Tom Hale (through Adam Hale and Eve Hale)",
              "Tom Hale is the great great grand uncle of Ann Hale")},
        // Hal is a half-brother of both Zed's mother and his grandfather: the nearer
        // line answers, the other follows.
        {4, 9,
         further("Hal Stone is half uncle of Tom Hale (through Eve Hale)", "Tom Hale is half nephew of Hal Stone",
                 {"Hal Stone is also the half grand uncle of Tom Hale (through Eve Hale)"})},
        {9, 4,
         further("Tom Hale is half nephew of Hal Stone (through Eve Hale)", "Hal Stone is half uncle of Tom Hale",
                 {"Tom Hale is also the half grand nephew of Hal Stone (through Eve Hale)"})},
        // Spouses, also when they are blood relatives; found from the second spouse family too.
        {12, 31, both("Tom Hale is the husband of Ann Hale", "Ann Hale is the wife of Tom Hale")},
        {31, 12, both("Ann Hale is the wife of Tom Hale", "Tom Hale is the husband of Ann Hale")},
        {50, 51, both("Ned Frost is the husband of Mia Frost", "Mia Frost is the husband of Ned Frost")},
        {51, 50, "No relationship found" + kNote},
        // Max (m) is a man recorded as husband: the marriage is found from either side.
        {7, 5, both("Wendy Ross is the wife of Max Hale", "Max Hale is the husband of Wendy Ross")},
        {5, 7, both("Max Hale is the husband of Wendy Ross", "Wendy Ross is the wife of Max Hale")},
        // A man recorded as wife, a woman as husband: neither finds the other.
        {52, 53, "No relationship found" + kNote},
        {53, 52, "No relationship found" + kNote},
        // Nobody in common, the empty record included.
        {54, 11, "No relationship found" + kNote},
        {11, 0, "No relationship found" + kNote},
        {0, 11, "No relationship found" + kNote},
        // A spouse family without a wife, or one not in the file, marries nobody, not the empty record.
        {22, 0, "No relationship found" + kNote},
        {54, 0, "No relationship found" + kNote},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.a, c.b), c.text) << c.a << " and " << c.b;
}

TEST(RelationshipBeyondTheBloodLine, HalfLinesMarriagesAndFurtherLines) {
    Tovel1 state;
    loadText(state.store, test::inLawFamily());
    auto answer = [&](int a, int b) {
        return relationshipText(state.store, state.store.lookupInd(a), state.store.lookupInd(b), "\r\n");
    };
    const std::string byMarriage = "\r\n\r\n(Relationship by marriage)";
    auto married = [&](const std::string& line1, const std::string& line3) {
        return line1 + "\r\n\r\n" + line3 + byMarriage;
    };
    struct Case {
        int a, b;
        std::string text;
    } cases[] = {
        // One parent in common: half, down the lines too.
        {10, 3,
         both("Jo Ash is the half sister of Carl Ash (through Abe Ash)", "Carl Ash is the half brother of Jo Ash")},
        {10, 7, both("Jo Ash is half aunt of Gil Ash (through Abe Ash)", "Gil Ash is half nephew of Jo Ash")},
        // Both parents in common: as before.
        {3, 4,
         both("Carl Ash is the brother of Dora Ash (through Abe Ash and Bea Ash)",
              "Dora Ash is the sister of Carl Ash")},
        {4, 7, both("Dora Ash is aunt of Gil Ash (through Abe Ash and Bea Ash)", "Gil Ash is nephew of Dora Ash")},
        // By marriage, from either side.
        {6, 4, married("Fay Fir is the sister-in-law of Dora Ash", "Dora Ash is the sister-in-law of Fay Fir")},
        {4, 6, married("Dora Ash is the sister-in-law of Fay Fir", "Fay Fir is the sister-in-law of Dora Ash")},
        {8, 3, married("Hank Elm is the brother-in-law of Carl Ash", "Carl Ash is the brother-in-law of Hank Elm")},
        {5, 6, married("Ed Ash is the sibling-in-law of Fay Fir", "Fay Fir is the sister-in-law of Ed Ash")},
        {6, 1, married("Fay Fir is the daughter-in-law of Abe Ash", "Abe Ash is the father-in-law of Fay Fir")},
        {1, 6, married("Abe Ash is the father-in-law of Fay Fir", "Fay Fir is the daughter-in-law of Abe Ash")},
        {3, 11, married("Carl Ash is the stepfather of Kim Fir", "Kim Fir is the stepson of Carl Ash")},
        {11, 3, married("Kim Fir is the stepson of Carl Ash", "Carl Ash is the stepfather of Kim Fir")},
        {13, 4,
         married("Nia Yew is the wife of the nephew of Dora Ash", "Dora Ash is the aunt of the husband of Nia Yew")},
        {4, 13,
         married("Dora Ash is the aunt of the husband of Nia Yew", "Nia Yew is the wife of the nephew of Dora Ash")},
        // Married, and nobody in common even by marriage: as before.
        {3, 6, both("Carl Ash is the husband of Fay Fir", "Fay Fir is the wife of Carl Ash")},
        // A spouse of unknown sex is found from either side, whichever partner the family names.
        {5, 14, both("Ed Ash is the spouse of Ola Oak", "Ola Oak is the wife of Ed Ash")},
        {14, 5, both("Ola Oak is the wife of Ed Ash", "Ed Ash is the spouse of Ola Oak")},
        {14, 4, married("Ola Oak is the sister-in-law of Dora Ash", "Dora Ash is the sister-in-law of Ola Oak")},
        {12, 1, "No relationship found" + kNote},
        // Double cousins: the second line follows the answer; one line adds nothing.
        {28, 29,
         further("Ek P is 1st cousin of Fi P (through Pa P and Ma P)", "Fi P is 1st cousin of Ek P",
                 {"Ek P is also 1st cousin of Fi P (through Pb Q and Mb Q)"})},
        {28, 22, both("Ek P is son of Al P", "Al P is father of Ek P")},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.a, c.b), c.text) << c.a << " and " << c.b;
}

// Half only where the lines meet at one parent whom the other parent does
// not share: a couple written one way in one family and the other way in the
// next is still one couple (see RelationshipFamily.h for the people).
TEST(RelationshipHalfLines, OneCoupleWhicheverWayTheFamilyNamesIt) {
    Tovel1 state;
    loadText(state.store, test::swappedCoupleFamily());
    auto answer = [&](int a, int b) {
        return relationshipText(state.store, state.store.lookupInd(a), state.store.lookupInd(b), "\r\n");
    };
    struct Case {
        int a, b;
        std::string text;
    } cases[] = {
        {3, 4,
         both("Ada Lund is the sister of Bo Lund (through Ivo Lund and Pia Lund)",
              "Bo Lund is the brother of Ada Lund")},
        {4, 3,
         both("Bo Lund is the brother of Ada Lund (through Pia Lund and Ivo Lund)",
              "Ada Lund is the sister of Bo Lund")},
        {7, 8,
         both("Eve Moss is 1st cousin of Fin Lund (through Ivo Lund and Pia Lund)",
              "Fin Lund is 1st cousin of Eve Moss")},
        {8, 3, both("Fin Lund is nephew of Ada Lund (through Pia Lund and Ivo Lund)", "Ada Lund is aunt of Fin Lund")},
        // The further line through the couple written both ways names both of them.
        {18, 19,
         further("Ek P is 1st cousin of Fi P (through Pa P and Ma P)", "Fi P is 1st cousin of Ek P",
                 {"Ek P is also 1st cousin of Fi P (through Pb Q and Mb Q)"})},
        // Another mother is another parent, whichever way either family is written.
        {3, 21,
         both("Ada Lund is the half sister of Kit Lund (through Ivo Lund)",
              "Kit Lund is the half brother of Ada Lund")},
        {21, 4,
         both("Kit Lund is the half brother of Bo Lund (through Ivo Lund)", "Bo Lund is the half brother of Kit Lund")},
        {8, 21, both("Fin Lund is half nephew of Kit Lund (through Ivo Lund)", "Kit Lund is half uncle of Fin Lund")},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.a, c.b), c.text) << c.a << " and " << c.b;
}

// Cousins' children married: William Henry (1) and Em (2) have John (3) and
// Mary (4); John's son Sam (5) married Mary's daughter Dot (6); their son
// Cal (7) is the father of Ned (8), who descends from William by two ways.
TEST(RelationshipTold, EveryLineSaysThroughWhomAndNamesHaveNoSlashes) {
    test::GedcomBuilder g;
    for (auto [id, name, sex] :
         std::initializer_list<std::tuple<int, const char*, const char*>>{{1, "William Henry /Hale/", "M"},
                                                                          {2, "Em /Hale/", "F"},
                                                                          {3, " John /Hale/", "M"},
                                                                          {4, "Mary/Hale/", "F"},
                                                                          {5, "/Hale/ Sam", "M"},
                                                                          {6, "Dot /Lee/", "F"},
                                                                          {7, "Cal /Hale/", "M"},
                                                                          {8, "Ned  /Hale/  Jr", "M"},
                                                                          {9, "Kay /Fox/", "F"},
                                                                          {10, "Ray /Lee/", "M"},
                                                                          {11, "Zoe", "F"}})
        g.person(id, name, sex);
    g.family(1, 1, 2, {3, 4});
    g.family(2, 3, 9, {5});
    g.family(3, 10, 4, {6});
    g.family(4, 5, 6, {7});
    g.family(5, 7, 11, {8});
    Tovel1 state;
    loadText(state.store, g.text());
    auto answer = [&](int a, int b) {
        return relationshipText(state.store, state.store.lookupInd(a), state.store.lookupInd(b), "\r\n");
    };
    struct Case {
        int a, b;
        std::string text;
    } cases[] = {
        // Two ways down to the same ancestor read the same but for the child each runs through.
        {8, 1,
         further("Ned Hale Jr is the great great grand son of William Henry Hale (through John Hale)",
                 "William Henry Hale is the great great grand father of Ned Hale Jr",
                 {"Ned Hale Jr is also the great great grand son of William Henry Hale (through Mary Hale)"})},
        {1, 8,
         further("William Henry Hale is the great great grand father of Ned Hale Jr (through John Hale)",
                 "Ned Hale Jr is the great great grand son of William Henry Hale",
                 {"William Henry Hale is also the great great grand father of Ned Hale Jr (through Mary Hale)"})},
        // One direct line needs no one named; the line through a sibling names the couple, the first too.
        {7, 3,
         further("Cal Hale is the grand son of John Hale", "John Hale is the grand father of Cal Hale",
                 {"Cal Hale is also the grand nephew of John Hale (through William Henry Hale and Em Hale)"})},
        {5, 4,
         both("Hale Sam is nephew of Mary Hale (through William Henry Hale and Em Hale)",
              "Mary Hale is aunt of Hale Sam")},
        {11, 7, both("Zoe is the wife of Cal Hale", "Cal Hale is the husband of Zoe")},
        {9, 3, both("Kay Fox is the wife of John Hale", "John Hale is the husband of Kay Fox")},
        {9, 6,
         "Kay Fox is the mother-in-law of Dot Lee\r\n\r\nDot Lee is the daughter-in-law of Kay "
         "Fox\r\n\r\n(Relationship by "
         "marriage)"},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.a, c.b), c.text) << c.a << " and " << c.b;
}

TEST(LoopingPedigrees, AnswerWithinTheListsLimits) {
    Tovel1 state;
    loadText(state.store, test::loopingPedigrees());
    EXPECT_EQ(relationshipText(state.store, 1, 1, "\r\n"), "Ouro Boros is Ouro Boros" + kNote);
    EXPECT_EQ(relationshipText(state.store, 1, 2, "\r\n"), "No relationship found" + kNote);
    // Each is a parent of the other: the first place in A's list decides.
    EXPECT_EQ(relationshipText(state.store, 3, 4, "\r\n"), both(" is father of ", " is daughter of "));
}

TEST(NumberWord, OrdinalsAndMultiplicatives) {
    struct Case {
        int32_t n;
        const char* style;
        const char* word;
    } cases[] = {
        {1, "ST", "1st"},
        {2, "ST", "2nd"},
        {3, "ST", "3rd"},
        {4, "ST", "4th"},
        {11, "ST", "11th"},
        {12, "ST", "12th"},
        {13, "ST", "13th"},
        {21, "ST", "21st"},
        {22, "ST", "22nd"},
        {23, "ST", "23rd"},
        {101, "ST", "101st"},
        {111, "ST", "111th"},
        {112, "ST", "112th"},
        {0, "ST", "0th"},
        {-1, "ST", "-1st"},
        {-11, "ST", "-11th"},
        {-22, "ST", "-22nd"},
        {INT32_MIN, "ST", "-2147483648th"},
        {1, "st", "1st"},
        {0, "ONCE", "zero times"},
        {1, "ONCE", "once"},
        {2, "ONCE", "twice"},
        {3, "ONCE", "thrice"},
        {4, "ONCE", "4 times"},
        {12, "ONCE", "12 times"},
        {-1, "ONCE", ""},
        {2, "Once", "twice"},
        {1, "", ""},
        {1, "S", ""},
        {1, "ST ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(numberWord(c.n, c.style), c.word) << c.n << " " << c.style;
}

// The command of either window: the first use marks, the second answers.
TEST(FindRelationshipItem, MarksThenAnswersWithTheSharedMark) {
    Tovel1 state;
    loadText(state.store, test::relationshipFamily());
    const int32_t tom = state.store.lookupInd(11), ann = state.store.lookupInd(31), hal = state.store.lookupInd(4);
    FindRelationshipItem main, tree;
    EXPECT_FALSE(main.checked());
    EXPECT_EQ(main.caption(), "Find relationship");

    EXPECT_EQ(main.mnuFindRel_Click(state, tom), std::nullopt);
    EXPECT_TRUE(main.checked());
    EXPECT_EQ(main.caption(), "Find relationship (" + std::to_string(tom) + ")");
    EXPECT_EQ(state.RelationshipMark, tom);

    // A mark in the other window replaces it; the first keeps its caption.
    EXPECT_EQ(tree.mnuFindRel_Click(state, hal), std::nullopt);
    EXPECT_EQ(state.RelationshipMark, hal);
    EXPECT_EQ(main.caption(), "Find relationship (" + std::to_string(tom) + ")");

    const std::optional<std::string> answer = main.mnuFindRel_Click(state, ann);
    EXPECT_FALSE(main.checked());
    EXPECT_EQ(main.caption(), "Find relationship");
    EXPECT_EQ(answer, both("Ann Hale is the half sister of Hal Stone (through Eve Hale)",
                           "Hal Stone is the half brother of Ann Hale"));
    EXPECT_TRUE(tree.checked());
    EXPECT_EQ(state.RelationshipMark, hal);

    // Marked and found on the same person; before any file both are the empty record.
    Tovel1 empty;
    FindRelationshipItem item;
    item.mnuFindRel_Click(empty, 0);
    EXPECT_EQ(item.caption(), "Find relationship (0)");
    EXPECT_EQ(item.mnuFindRel_Click(empty, 0), " is " + kNote);
}

}  // namespace
