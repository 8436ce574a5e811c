// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "webpage/DescendantsPage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <tuple>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../tree/TreeTestSupport.h"
#include "TempGedcom.h"
#include "lineage/DescendentCounts.h"
#include "session/Tovel1.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::StoreBuilder;

namespace {

// Builds record stores, either by hand with StoreBuilder or from GEDCOM fixtures, turns them into
// descendants pages and compares the result with the expected text. Most tests go through
// pageLines, which makes the page and cuts it at CR LF, so that single lines can be checked by
// index. Others look at the list from buildDescendantList, whose positions are the numbers printed
// on the page, or at the file that createDescendantsPage leaves on disk. A RecordingSink collects
// what the user would be told, and an ordinary page is expected to leave it empty. The date is
// fixed, so results do not depend on the day of the run.
const DateParts kToday{1, 6, 2024};

// Binary mode keeps each CR LF as stored, so the file can be compared byte for byte with the page
// in memory. A file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Returns the lines without their CR LF. For "a\r\nb\r\n" start moves 0, 3, 6 and ends at the page
// size. Text after the last CR LF is not returned, but the check below fails on it.
std::vector<std::string> splitLines(const std::string& page) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(page.substr(start, end - start));
    EXPECT_EQ(start, page.size()) << "the page must end with CR LF";
    return lines;
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. When no page is
// made the result is empty, so the caller's own size check stops the test before it indexes a
// line.
std::vector<std::string> pageLines(RecordStore& store, int32_t person, RecordingSink& sink) {
    std::optional<std::string> page = descendantsPage(store, person, kToday, sink);
    EXPECT_TRUE(page.has_value());
    return page ? splitLines(*page) : std::vector<std::string>{};
}

// "P" and 7 gives "P7" (built by appending: g++ 12 warns falsely on "P" + text).
std::string numbered(const char* prefix, int32_t n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

// Persons 1 to n, each the only child of the one before: n - 1 generations below 1.
RecordStore& chain(StoreBuilder& b, int32_t n) {
    for (int32_t i = 1; i <= n; ++i) b.person(i, numbered("P", i) + " /Line/", "M");
    // The arguments are family number, husband, wife and children; 0 leaves a partner unnamed. The
    // loop ends at n - 1 because the last person has no child, so 99 persons get 98 families.
    for (int32_t i = 1; i < n; ++i) b.family(i, i, 0, {i + 1});
    return b.done();
}

// The five lines before the title of a plain ASCII page. They take indexes 0 to 4, which puts the
// title at lines[5] and the first person's paragraph at lines[6] in the tests below.
const std::string kHead[] = {
    "<html>",        "<head>", "</head>", "<body topmargin= 40  leftmargin= 40  marginheight= 3  marginwidth= 40 >",
    "<font size=3>",
};

// Takes the finished ordinal instead of calling generationOrdinal, so the expected text does not
// depend on the code under test.
std::string heading(const std::string& ordinal) {
    return "<hr><h2><b><div align=center><FONT FACE= ARIAL> " + ordinal + " Generation</font></div></b></h2><p>";
}

// The fixture's tree: Adam's first family is childless, Dora has two
// husbands, Ezra (sex "m") and Dora both have Ida as a child, Fay's family
// does not name her, and Jon's son Pip opens a fourth generation.
TEST(DescendantsPage, WholePageOfTheFixture) {
    RecordStore store;
    test::loadInto(store, TOVEL_FIXTURES "/descendants.ged");
    RecordingSink sink;
    std::vector<std::string> expected(std::begin(kHead), std::end(kHead));
    // Each comma ends one page line; neighbouring literals without a comma are joined by the
    // compiler. The printed numbers are list positions, so Ida is 5 under both Dora and Ezra.
    // Persons without a family of their own, such as 5 and 7, get no paragraph, which is why the
    // 3rd generation starts at 6 and the 4th is a bare heading.
    std::vector<std::string> rest = {
        "<div align=center><h1><font face=arial><b>Descendants of Adam \"Al\" &lt;Big&gt; &amp; Co "
        "/Stone/</b></font></h1></div>",
        "1. <b>Adam \"Al\" &lt;Big&gt; &amp; Co /Stone/</b>&nbsp;&nbsp;<font size=2>(b.1800  d.1870)</font>"
        "&nbsp;&nbsp;marr. (1) Beth /Ash/&nbsp;&nbsp;<font size=2></font>"
        "&nbsp;&nbsp;(2) Cara /Birch/&nbsp;&nbsp;<font size=2>(b.1805)</font><p>",
        "<ul><i>Children (2):</i><br>"
        "+ &nbsp;&nbsp;&nbsp;2. i  Dora /Stone/  <font size=2>&nbsp;&nbsp;(b.1830  d.1900)</font><br>"
        "+ &nbsp;&nbsp;&nbsp;3. ii  Ezra /Stone/  <font size=2>&nbsp;&nbsp;(b.1832)</font><br>"
        "&nbsp;&nbsp;&nbsp;4. iii  Fay /Stone/  <font size=2></font><br></ul><p>",
        heading("2nd"),
        "2. <b>Dora /Stone/</b>&nbsp;&nbsp;<font size=2>(b.1830  d.1900)</font>"
        "&nbsp;&nbsp;marr. (1) Gus /Hill/&nbsp;&nbsp;<font size=2>(d.1890)</font>"
        "&nbsp;&nbsp;(2) Hal /Moor/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children (1):</i><br>&nbsp;&nbsp;&nbsp;5. i  Ida /Hill/  <font size=2>&nbsp;&nbsp;(b.1855)</font><br>"
        "<i>Children (2):</i><br>+ &nbsp;&nbsp;&nbsp;6. ii  Jon /Moor/  <font size=2>&nbsp;&nbsp;(b.1860  "
        "d.1930)</font><br>"
        "</ul><p>",
        "3. <b>Ezra /Stone/</b>&nbsp;&nbsp;<font size=2>(b.1832)</font>&nbsp;&nbsp;marr. Kay /Reed/&nbsp;&nbsp;<font "
        "size=2></font><p>",
        "<ul><i>Children:</i><br>&nbsp;&nbsp;&nbsp;5. i  Ida /Hill/  <font size=2>&nbsp;&nbsp;(b.1855)</font><br>"
        "&nbsp;&nbsp;&nbsp;7. ii  Nan /Stone/  <font size=2></font><br></ul><p>",
        "4. <b>Fay /Stone/</b>&nbsp;&nbsp;marr. Lee /Wood/&nbsp;&nbsp;<font size=2>(b.1831  d.1899)</font><p>",
        heading("3rd"),
        "6. <b>Jon /Moor/</b>&nbsp;&nbsp;<font size=2>(b.1860  d.1930)</font>&nbsp;&nbsp;marr. Ora "
        "/Dale/&nbsp;&nbsp;<font size=2>(b.1862)</font><p>",
        "<ul><i>Children:</i><br>&nbsp;&nbsp;&nbsp;8. i  Pip /Moor/  <font size=2>&nbsp;&nbsp;(b.1890  "
        "d.1891)</font><br></ul><p>",
        heading("4th"),
        "</font></body>",
        "</html>",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    std::vector<std::string> got = pageLines(store, 1, sink);
    // Fatal on purpose: the loop below indexes both vectors by the expected size.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
    EXPECT_TRUE(sink.messages.empty());

    // Ida is listed once, under the first parent the list reaches.
    DescendantList list = buildDescendantList(store, 1, getMaxGeneration(store, 1));
    ASSERT_EQ(list.count(), 8);
    // The first column is the record number, not the list position: Dora is entry 2 but person 4.
    // Children are counted over all families, so Adam has 3 although his first family is
    // childless, and the starting person is generation 1.
    struct Row {
        int32_t person, children, generation;
    } rows[] = {{1, 3, 1}, {4, 2, 2}, {5, 2, 2}, {6, 0, 2}, {9, 0, 3}, {10, 1, 3}, {13, 0, 3}, {15, 0, 4}};
    // List positions start at 1 while the array starts at 0, hence n - 1.
    for (int32_t n = 1; n <= 8; ++n) {
        const Row& r = rows[n - 1];
        EXPECT_EQ(list[n].person, r.person) << n;
        EXPECT_EQ(list[n].children, r.children) << n;
        EXPECT_EQ(list[n].generation, r.generation) << n;
    }
}

// The suffix goes by the whole number, not its last digit: 2 gives 2nd, 22 gives 22th. The table
// ends at 99, the deepest generation a page can have.
TEST(DescendantsPage, OrdinalsAndNumerals) {
    struct {
        int32_t g;
        const char* ordinal;
    } ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                    {13, "13th"}, {21, "21th"}, {22, "22th"}, {23, "23th"}, {99, "99th"}};
    for (const auto& c : ordinals) EXPECT_EQ(generationOrdinal(c.g), c.ordinal);

    // The index is the number itself. Both ends are empty strings: numerals exist for 1 to 17
    // only, and 0 and 18 give no text.
    const char* numerals[] = {"",  "i",  "ii",  "iii",  "iv",  "v",  "vi",  "vii",  "viii", "ix",
                              "x", "xi", "xii", "xiii", "xiv", "xv", "xvi", "xvii", ""};
    for (int32_t j = 0; j <= 18; ++j) EXPECT_EQ(romanNumeral(j), numerals[j]) << j;
    EXPECT_EQ(romanNumeral(20), "");
}

// The child ordinal runs on across families; the 18th child has no numeral.
TEST(DescendantsPage, ChildOrdinalsRunAcrossFamilies) {
    StoreBuilder b;
    b.person(1, "Root", "F");
    // Person i is named C(i - 1), so on this page a child's entry number is its person number and
    // its ordinal is one less: person 17 is C16, entry 17, numeral xvi.
    for (int32_t i = 2; i <= 19; ++i) b.person(i, numbered("C", i - 1));
    // Fifteen children here and three in the next family make eighteen, one more than there are
    // numerals.
    b.family(1, 0, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    b.family(2, 0, 1, {17, 18, 19});
    RecordStore& s = b.done();
    RecordingSink sink;
    std::vector<std::string> lines = pageLines(s, 1, sink);
    // Five head lines, the title, Root's paragraph, her children, the 2nd generation heading and
    // two closing lines.
    ASSERT_EQ(lines.size(), 11u);
    // Neither family names a husband, yet both marriages keep their number, with an empty name and
    // an empty date field.
    EXPECT_EQ(lines[6],
              "1. <b>Root</b>&nbsp;&nbsp;marr. (1) &nbsp;&nbsp;<font size=2></font>"
              "&nbsp;&nbsp;(2) &nbsp;&nbsp;<font size=2></font><p>");
    const std::string& children = lines[7];
    // rfind with position 0 can only match at the very start, so a result of 0 means the line
    // begins with this text.
    EXPECT_EQ(children.rfind("<ul><i>Children (1):</i><br>&nbsp;&nbsp;&nbsp;2. i  C1  <font size=2></font><br>", 0),
              0u);
    // C15 is followed by the second family's label with no restart at i. For C18 the numeral is
    // empty but the blanks around it stay, which gives the three spaces after "19.".
    EXPECT_NE(children.find("16. xv  C15  <font size=2></font><br><i>Children (2):</i><br>"
                            "&nbsp;&nbsp;&nbsp;17. xvi  C16  <font size=2></font><br>"
                            "&nbsp;&nbsp;&nbsp;18. xvii  C17  <font size=2></font><br>"
                            "&nbsp;&nbsp;&nbsp;19.   C18  <font size=2></font><br></ul><p>"),
              std::string::npos)
        << children;
    // The heading appears although no child has a family and so nobody has a paragraph under it.
    EXPECT_EQ(lines[8], heading("2nd"));
}

TEST(DescendantsPage, GenerationHeadingsAndTheGenerationLimit) {
    {
        // 98 generations below the person: the deepest page there is.
        StoreBuilder b;
        RecordStore& s = chain(b, 99);
        RecordingSink sink;
        std::vector<std::string> lines = pageLines(s, 1, sink);
        std::vector<std::string> headings;
        for (const std::string& l : lines)
            if (l.rfind("<hr>", 0) == 0) headings.push_back(l);
        // The first generation has no heading, so 99 generations give 98, and headings[i] belongs
        // to generation i + 2: index 9 is the 11th, index 97 the 99th.
        ASSERT_EQ(headings.size(), 98u);
        EXPECT_EQ(headings[0], heading("2nd"));
        EXPECT_EQ(headings[1], heading("3rd"));
        EXPECT_EQ(headings[2], heading("4th"));
        EXPECT_EQ(headings[9], heading("11th"));
        EXPECT_EQ(headings[19], heading("21th"));
        EXPECT_EQ(headings[97], heading("99th"));
        EXPECT_TRUE(sink.messages.empty());
    }
    {
        StoreBuilder b;
        // One person more than above. With 99 generations below the start the page is refused, so
        // 98 is the last depth accepted.
        RecordStore& s = chain(b, 100);
        ASSERT_EQ(getMaxGeneration(s, 1), 99);
        RecordingSink sink;
        EXPECT_FALSE(descendantsPage(s, 1, kToday, sink).has_value());
        EXPECT_EQ(sink.messages, std::vector<std::string>{"Too many generations. Cannot generate."});
        // From one generation further down the same line fits again.
        sink.messages.clear();
        // Person 2 has 98 generations below, which shows that the limit counts from the chosen
        // person and not from the top of the file.
        EXPECT_TRUE(descendantsPage(s, 2, kToday, sink).has_value());
        EXPECT_TRUE(sink.messages.empty());
    }
}

// Without spouse families the page is the frame and the title alone.
TEST(DescendantsPage, PersonWithoutFamilies) {
    RecordStore store;
    test::loadInto(store, TOVEL_FIXTURES "/descendants.ged");
    // Ida, person 9, has a record but no family as a spouse. The other two numbers yield an empty
    // name in the title, and still a complete page without a message.
    for (int32_t person : {9, 0, 40000}) {
        RecordingSink sink;
        std::vector<std::string> expected(std::begin(kHead), std::end(kHead));
        expected.push_back(std::string("<div align=center><h1><font face=arial><b>Descendants of ") +
                           (person == 9 ? "Ida /Hill/" : "") + "</b></font></h1></div>");
        expected.push_back("</font></body>");
        expected.push_back("</html>");
        EXPECT_EQ(pageLines(store, person, sink), expected) << person;
        EXPECT_TRUE(sink.messages.empty());
    }
}

// The spouse named is the family's other partner; the sex text decides only
// for a person the family does not name.
TEST(DescendantsPage, SpouseIsTheOtherPartner) {
    // The first four cases set the sex against the role, or leave it blank, and the role must win.
    // In the last three the family names only Hub and Wif: the exact text "M" selects the wife,
    // while "F" and the lower case "m" both select the husband.
    struct Case {
        const char* sex;
        char role;  // the family names the person as its 'H'usband, 'W'ife, or 'N'either
        const char* spouse;
    } cases[] = {
        {"M", 'W', "Hub"}, {"", 'W', "Hub"},  {"F", 'H', "Wif"}, {"m", 'H', "Wif"},
        {"F", 'N', "Hub"}, {"m", 'N', "Hub"}, {"M", 'N', "Wif"},
    };
    for (const Case& c : cases) {
        StoreBuilder b;
        b.person(1, "Pat", c.sex);
        b.person(2, "Hub", "M");
        b.person(3, "Wif", "F");
        if (c.role == 'W') {
            b.family(1, 2, 1, {});
        } else if (c.role == 'H') {
            b.family(1, 1, 3, {});
        } else {
            b.family(1, 2, 3, {});
            // The family record names persons 2 and 3 only, so the link has to be added on person
            // 1's side for the marriage to show up on the page at all.
            b.addFams(1, 1);
        }
        RecordStore& s = b.done();
        RecordingSink sink;
        std::vector<std::string> lines = pageLines(s, 1, sink);
        // A childless family adds only the person's paragraph: five head lines, title, paragraph
        // and two closing lines.
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[6],
                  std::string("1. <b>Pat</b>&nbsp;&nbsp;marr. ") + c.spouse + "&nbsp;&nbsp;<font size=2></font><p>")
            << c.sex << c.role;
    }
}

TEST(DescendantsPage, RecordTextsCannotChangeTheMarkup) {
    // The three names reach the page in three different places, the title and paragraph, the
    // spouse and the child list, so each place must escape its text.
    StoreBuilder b;
    b.person(1, "R<b>", "M");
    b.person(2, "S&amp;", "F");
    b.person(3, "</ul>C", "");
    b.family(1, 1, 2, {3});
    RecordStore& s = b.done();
    RecordingSink sink;
    std::vector<std::string> lines = pageLines(s, 1, sink);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[5], "<div align=center><h1><font face=arial><b>Descendants of R&lt;b&gt;</b></font></h1></div>");
    // The stored name already contains "&amp;". Its ampersand is escaped once more, so a browser
    // shows the name exactly as it was recorded.
    EXPECT_EQ(lines[6], "1. <b>R&lt;b&gt;</b>&nbsp;&nbsp;marr. S&amp;amp;&nbsp;&nbsp;<font size=2></font><p>");
    EXPECT_EQ(lines[7],
              "<ul><i>Children:</i><br>&nbsp;&nbsp;&nbsp;2. i  &lt;/ul&gt;C  <font size=2></font><br></ul><p>");
}

// Names beyond ASCII make a UTF-8 page that says so; texts of a file in
// another character set are converted on the way, as the windows show them.
TEST(DescendantsPage, TextsBeyondAsciiMakeAUtf8Page) {
    // The same name stored in three ways: ü is two bytes in UTF-8, FC in ANSI and 81 in IBMPC. All
    // three must reach the page as the bytes C3 BC.
    struct Case {
        const char* characterSet;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"UTF-8", "M\xc3\xbcller", "M\xc3\xbcller"},
        {"ANSI", "M\xfcller", "M\xc3\xbcller"},
        {"IBMPC", "M\x81ller", "M\xc3\xbcller"},
    };
    for (const Case& c : cases) {
        StoreBuilder b;
        b.person(1, std::string("Ida /") + c.stored + "/", "F");
        RecordStore& s = b.done();
        s.CharacterSet = c.characterSet;
        RecordingSink sink;
        std::vector<std::string> lines = pageLines(s, 1, sink);
        ASSERT_GE(lines.size(), 6u) << c.characterSet;
        EXPECT_EQ(lines[1], "<head>");
        // The extra line stands inside the head and moves everything after it down by one, so the
        // title is at index 6 here instead of 5.
        EXPECT_EQ(lines[2], "<meta charset=utf-8>") << c.characterSet;
        EXPECT_EQ(lines[6], std::string("<div align=center><h1><font face=arial><b>Descendants of Ida /") + c.shown +
                                "/</b></font></h1></div>")
            << c.characterSet;
    }
    // Plain ASCII keeps the page as it always was: no meta line.
    StoreBuilder b;
    b.person(1, "Ida /Berg/", "F");
    RecordStore& s = b.done();
    // The character set alone does not bring in the meta line; what counts is whether the page
    // text goes beyond ASCII.
    s.CharacterSet = "ANSI";
    RecordingSink sink;
    std::vector<std::string> lines = pageLines(s, 1, sink);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "</head>");
}

// An uncle who married his niece, and she her cousin after him: each person
// has one entry, and the niece's line to the daughter the list met first
// through her uncle points back to that entry instead of past the end.
TEST(DescendantsPage, CousinsWhoMarry) {
    RecordStore store;
    test::loadInto(store, TOVEL_FIXTURES "/cousin-marriages.ged");
    RecordingSink sink;
    std::vector<std::string> expected(std::begin(kHead), std::end(kHead));
    // A child is marked "see" when its entry number is lower than that of the parent being
    // printed: Zoe, 5, under Gwen, 6. Hugo is 7, above both Eli's 4 and Gwen's 6, so he appears
    // twice without the mark.
    std::vector<std::string> rest = {
        "<div align=center><h1><font face=arial><b>Descendants of Abe /Ash/</b></font></h1></div>",
        "1. <b>Abe /Ash/</b>&nbsp;&nbsp;marr. Bea /Ash/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children:</i><br>+ &nbsp;&nbsp;&nbsp;2. i  Carl /Ash/  <font size=2></font><br>"
        "+ &nbsp;&nbsp;&nbsp;3. ii  Dina /Ash/  <font size=2></font><br></ul><p>",
        heading("2nd"),
        "2. <b>Carl /Ash/</b>&nbsp;&nbsp;marr. (1) Cleo /Cole/&nbsp;&nbsp;<font size=2></font>"
        "&nbsp;&nbsp;(2) Gwen /Fox/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children (1):</i><br>+ &nbsp;&nbsp;&nbsp;4. i  Eli /Ash/  <font size=2></font><br>"
        "<i>Children (2):</i><br>&nbsp;&nbsp;&nbsp;5. ii  Zoe /Ash/  <font size=2>&nbsp;&nbsp;(b.1890)</font><br>"
        "</ul><p>",
        "3. <b>Dina /Ash/</b>&nbsp;&nbsp;marr. Finn /Fox/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children:</i><br>+ &nbsp;&nbsp;&nbsp;6. i  Gwen /Fox/  <font size=2></font><br></ul><p>",
        heading("3rd"),
        "4. <b>Eli /Ash/</b>&nbsp;&nbsp;marr. Gwen /Fox/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children:</i><br>&nbsp;&nbsp;&nbsp;7. i  Hugo /Ash/  <font size=2></font><br></ul><p>",
        "6. <b>Gwen /Fox/</b>&nbsp;&nbsp;marr. (1) Carl /Ash/&nbsp;&nbsp;<font size=2></font>"
        "&nbsp;&nbsp;(2) Eli /Ash/&nbsp;&nbsp;<font size=2></font><p>",
        "<ul><i>Children (1):</i><br>&nbsp;&nbsp;&nbsp;see 5. i  Zoe /Ash/  <font "
        "size=2>&nbsp;&nbsp;(b.1890)</font><br>"
        "<i>Children (2):</i><br>&nbsp;&nbsp;&nbsp;7. ii  Hugo /Ash/  <font size=2></font><br></ul><p>",
        heading("4th"),
        "</font></body>",
        "</html>",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Both ways of building the list must give the same page, since this tree is far too small for
    // the capacity to matter. The sink is shared, so a message from either pass fails the test.
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        store.wholeFile = whole;
        std::vector<std::string> got = pageLines(store, 1, sink);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
        EXPECT_TRUE(sink.messages.empty());
    }
}

// Children reached first through another line, one of them with children of
// its own: the back references keep the "+ " mark, and nothing is told.
TEST(DescendantsPage, ChildListedBeforeItsParent) {
    StoreBuilder b;
    b.person(1, "R", "M");
    b.person(2, "X", "M");
    b.person(3, "W", "F");
    b.person(4, "Y", "M");
    b.person(5, "Z", "F");
    // R's children take entries 2 to 4. Z is then met through X and becomes 5, before Y's own
    // family is reached, so of Y's children X and W lie before Y and Z after it.
    b.family(1, 1, 0, {2, 3, 4});
    b.family(2, 4, 0, {2, 3, 5});
    b.family(3, 2, 0, {5});
    RecordStore& s = b.done();
    RecordingSink sink;
    std::vector<std::string> lines = pageLines(s, 1, sink);
    EXPECT_TRUE(sink.messages.empty());
    // Entries R, X, W, Y, Z.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[11], "4. <b>Y</b>&nbsp;&nbsp;marr. &nbsp;&nbsp;<font size=2></font><p>");
    EXPECT_EQ(lines[12],
              "<ul><i>Children:</i><br>+ &nbsp;&nbsp;&nbsp;see 2. i  X  <font size=2></font><br>"
              "&nbsp;&nbsp;&nbsp;see 3. ii  W  <font size=2></font><br>"
              "&nbsp;&nbsp;&nbsp;5. iii  Z  <font size=2></font><br></ul><p>");
}

// Cousins marrying over twenty generations: every generation holds the same
// couple twice as often as the one above, so the list, duplicates and all,
// reaches its capacity in the 16th generation and stops growing there.
TEST(DescendantsPage, PedigreeCollapseStopsAtTheCapacity) {
    StoreBuilder b;
    const int32_t generations = 20;
    // A_k is 2k - 1, B_k is 2k; A_k and B_k are the children of A_(k-1) and B_(k-1).
    for (int32_t k = 1; k <= generations; ++k) {
        b.person(2 * k - 1, numbered("A", k), "M");
        b.person(2 * k, numbered("B", k), "F");
    }
    // The loop stops one short because the last couple has no children. For k = 1, persons 1 and 2
    // get children 3 and 4, who are the parents in family 2.
    for (int32_t k = 1; k < generations; ++k) b.family(k, 2 * k - 1, 2 * k, {2 * k + 1, 2 * k + 2});
    RecordStore& s = b.done();
    // Selects the list that is held to the capacity; the next test covers the other setting.
    s.wholeFile = false;
    ASSERT_EQ(getMaxGeneration(s, 1), generations - 1);

    DescendantList list = buildDescendantList(s, 1, generations - 1);
    // The duplicates count against the capacity but not in the result: A1 alone, then two persons
    // in each of generations 2 to 16, makes 1 + 2 * 15 = 31. B1 married in and is no descendant.
    ASSERT_EQ(list.count(), 31);
    EXPECT_EQ(list[31].generation, 16);
    // The position just past the count reads as an entry without a person.
    EXPECT_EQ(list[32].person, 0);

    RecordingSink sink;
    std::optional<std::string> page = descendantsPage(s, 1, kToday, sink);
    ASSERT_TRUE(page.has_value());
    // A16 and B16 each list A17 and B17, whom the list never reached.
    EXPECT_EQ(sink.messages.size(), 4u);
    // The last heading belongs to the deepest generation in the list, not to the deepest one in
    // the records.
    EXPECT_NE(page->find(heading("16th")), std::string::npos);
    EXPECT_EQ(page->find(heading("17th")), std::string::npos);
}

// Read whole, the same collapsing pedigree lists everybody once, down to the
// last generation, and matches the list under the limits wherever that one is
// not cut; a complete tree beyond the capacity is listed whole.
TEST(DescendantsPage, WholeFileListsEveryDescendantOnce) {
    // Returns a pointer because a lambda with a deduced return type would drop the reference and
    // hand back a copy of the store. The store is used only while its builder is in scope.
    auto collapsing = [](StoreBuilder& b, int32_t generations) {
        for (int32_t k = 1; k <= generations; ++k) {
            b.person(2 * k - 1, numbered("A", k), "M");
            b.person(2 * k, numbered("B", k), "F");
        }
        for (int32_t k = 1; k < generations; ++k) b.family(k, 2 * k - 1, 2 * k, {2 * k + 1, 2 * k + 2});
        return &b.done();
    };
    // Turns the list into plain tuples so that two lists can be compared in one step, with gtest
    // printing the differences.
    auto rows = [](const DescendantList& l) {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> r;
        for (int32_t n = 1; n <= l.count(); ++n) r.emplace_back(l[n].person, l[n].children, l[n].generation);
        return r;
    };
    for (int32_t generations : {8, 20}) {
        SCOPED_TRACE(generations);
        StoreBuilder limited, whole;
        RecordStore& a = *collapsing(limited, generations);
        RecordStore& w = *collapsing(whole, generations);
        w.wholeFile = true;
        const DescendantList got = buildDescendantList(w, 1, generations - 1);
        // With 8 generations that is 15 entries, with 20 it is 39.
        ASSERT_EQ(got.count(), 2 * generations - 1);  // everybody but B1
        EXPECT_EQ(got[got.count()].generation, generations);
        // Eight generations hold 2^8 - 1 = 255 entries even with duplicates, well under the
        // capacity, so both settings must agree. With 20 the limited list is cut in the 16th
        // generation and cannot match.
        if (generations == 8) {
            EXPECT_EQ(rows(got), rows(buildDescendantList(a, 1, generations - 1)));
        }
        RecordingSink sink;
        ASSERT_TRUE(descendantsPage(w, 1, kToday, sink).has_value());
        EXPECT_TRUE(sink.messages.empty());
    }

    const int32_t n = kDescendantListCapacity + 500;
    StoreBuilder b;
    for (int32_t i = 1; i <= n; ++i) b.person(i, numbered("P", i), "M");
    // Parent i gets persons 20(i - 1) + 2 to 20i + 1: parent 1 has 2 to 21, parent 2 has 22 to 41.
    // The loop ends once a family's first child would be beyond n, and std::min cuts the last
    // family short.
    for (int32_t i = 1; 20 * (i - 1) + 2 <= n; ++i) {
        FamilyRecord& f = b.family(i, i, 0, {});
        // The count is raised before it is used as index, so children are stored from slot 1 on.
        for (int32_t c = 20 * (i - 1) + 2; c <= std::min(20 * i + 1, n); ++c)
            f.childNumbers[static_cast<size_t>(++f.childCount)] = c;
    }
    RecordStore& s = b.done();
    s.wholeFile = true;
    const DescendantList big = buildDescendantList(s, 1, getMaxGeneration(s, 1));
    ASSERT_EQ(big.count(), n);
    // Persons are numbered level by level, so in a list that runs generation by generation the
    // position equals the person number.
    EXPECT_EQ(big[n].person, n);
}

// A complete 20-ary tree numbered generation by generation fills the list
// exactly; one person listed twice pushes the last one out.
TEST(DescendantsPage, CapacityBoundary) {
    const int32_t n = kDescendantListCapacity;
    for (bool twice : {false, true}) {
        StoreBuilder b;
        for (int32_t i = 1; i <= n; ++i) b.person(i, numbered("P", i), "M");
        for (int32_t i = 1; 20 * (i - 1) + 2 <= n; ++i) {
            FamilyRecord& f = b.family(i, i, 0, {});
            for (int32_t c = 20 * (i - 1) + 2; c <= std::min(20 * i + 1, n); ++c)
                f.childNumbers[static_cast<size_t>(++f.childCount)] = c;
        }
        // Gives person 2 a further child, n - 1, who is also a child in the last generation. Met
        // twice, it uses two places, n + 1 are needed and person n no longer fits. The family
        // number n + 1 is clear of those given out above.
        if (twice) {
            FamilyRecord& extra = b.family(n + 1, 2, 0, {});
            extra.childNumbers[++extra.childCount] = n - 1;
        }
        RecordStore& s = b.done();
        s.wholeFile = false;
        SCOPED_TRACE(twice);
        // Full levels of 1, 20, 400 and 8000 persons make 8421; the rest are in the fifth
        // generation, four below the start.
        ASSERT_EQ(getMaxGeneration(s, 1), 4);
        DescendantList list = buildDescendantList(s, 1, 4);
        // Once the duplicate is removed, n - 1 persons remain. Person n - 1 moved up to the third
        // generation, so the last entry is n - 2.
        ASSERT_EQ(list.count(), twice ? n - 1 : n);
        EXPECT_EQ(list[list.count()].person, twice ? n - 2 : n);

        RecordingSink sink;
        ASSERT_TRUE(descendantsPage(s, 1, kToday, sink).has_value());
        // Twice: the last person is not in the list at all; P39999, met
        // first far above its parent, is pointed back to without a message.
        EXPECT_EQ(sink.messages.size(), twice ? 1u : 0u);
    }
}

// Gives each test its own directory, named after the process and the test, so that tests running
// side by side do not touch each other's files.
class PageFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("tovel-page-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left, since the tests
        // count the entries in this directory.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        test::loadInto(store_, TOVEL_FIXTURES "/descendants.ged");
    }
    // gtest calls this even after a failed ASSERT in the test body, so the directory is removed
    // either way.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path() const { return (dir_ / "tovel.htm").string(); }
    // Counts the direct entries, subdirectories included; the empty braces stand for the end
    // iterator.
    size_t filesInDir() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
    RecordStore store_;
    RecordingSink sink_;
};

TEST_F(PageFile, ReplacesAnEarlierFileWhole) {
    // The old content is meant to be longer than the new page, so a write that did not truncate
    // would leave x's at the end. The temporary stream closes at the end of this statement, before
    // the page is written.
    std::ofstream(path(), std::ios::binary) << std::string(100000, 'x');
    ASSERT_EQ(createDescendantsPage(store_, 4, kToday, sink_, path()), PageOutcome::Written);
    EXPECT_EQ(slurp(path()), *descendantsPage(store_, 4, kToday, sink_));
    EXPECT_TRUE(sink_.messages.empty());
    // Only the page itself may remain, with no working file next to it.
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(PageFile, NoFileWhenThereAreTooManyGenerations) {
    StoreBuilder b;
    // 100 generations below person 1, beyond the 98 a page can have.
    RecordStore& s = chain(b, 101);
    std::ofstream(path(), std::ios::binary) << "earlier";
    EXPECT_EQ(createDescendantsPage(s, 1, kToday, sink_, path()), PageOutcome::NotMade);
    // The refusal must come before the target is touched: the earlier file keeps its content.
    EXPECT_EQ(slurp(path()), "earlier");
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"Too many generations. Cannot generate."});
}

TEST_F(PageFile, WriteFailureIsToldAndLeavesNothingBehind) {
    // A directory in the place of the target makes the write fail while its parent directory can
    // still be written.
    std::filesystem::create_directory(path());
    EXPECT_EQ(createDescendantsPage(store_, 1, kToday, sink_, path()), PageOutcome::NotWritten);
    ASSERT_EQ(sink_.messages.size(), 1u);
    // Only the start is compared, because the reason after the colon depends on the system.
    EXPECT_EQ(sink_.messages[0].rfind("Could not write " + path() + ": ", 0), 0u) << sink_.messages[0];
    // The one entry is the directory made above, so no partial file was left beside it.
    EXPECT_EQ(filesInDir(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(path()));

    sink_.messages.clear();
    // Second way to fail: the parent directory does not exist. Again the outcome is NotWritten,
    // with exactly one message.
    EXPECT_EQ(createDescendantsPage(store_, 1, kToday, sink_, (dir_ / "missing" / "tovel.htm").string()),
              PageOutcome::NotWritten);
    EXPECT_EQ(sink_.messages.size(), 1u);
}

}  // namespace
