// SPDX-License-Identifier: GPL-3.0-or-later
// The search's matching rules: folding, the sounds-like codes, the filter a
// list calls.
#include "find/Matching.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace tovel;

namespace {

// fold returns true only when the German spelling differs from the plain one, so ü gives Muller
// and Mueller, while é has a single form. Some literals are split because a \x escape takes in
// each hex digit after it: the e of Strasse would otherwise join the byte before it.
TEST(Folding, LettersAndTheirSecondForms) {
    struct Case {
        const char* text;
        const char* plain;
        const char* german;  // empty: the same as plain
    } const cases[] = {
        {"Jos\xC3\xA9", "Jose", ""},
        {"M\xC3\xBCller", "Muller", "Mueller"},
        {"m\xC3\xB6rike", "morike", "moerike"},
        {"Stra\xC3\x9F"
         "e",
         "Strasse", ""},
        {"\xC3\x98stergaard \xC5\x81"
         "aska",
         "Ostergaard Laska", ""},
        {"\xC3\x86thelred \xC3\xA6", "AEthelred ae", ""},
        {"L\xC3\xBCneburg \xC3\xA4", "Luneburg a", "Lueneburg ae"},
        {"plain ascii", "plain ascii", ""},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", ""},  // Cyrillic
        {"bad \xFF byte", "bad \xFF byte", ""},
    };
    // One folder serves the whole table, so anything left over from one text would show in the
    // next.
    AccentFolder folder;
    for (const Case& c : cases) {
        std::string plain, german;
        const bool differs = folder.fold(c.text, plain, german);
        EXPECT_EQ(plain, c.plain) << c.text;
        // An empty german column stands for a return of false. What the german string then holds
        // is not checked.
        EXPECT_EQ(differs, *c.german != 0) << c.text;
        if (differs) {
            EXPECT_EQ(german, c.german) << c.text;
        }
    }
}

// The folds of the two-byte characters are kept once for the process:
// folders on threads of their own, meeting them at the same time, each
// fold every character, in its case fold too, as one folder alone does.
TEST(Folding, FoldersOnManyThreadsAgree) {
    // Two-byte UTF-8 for U+00C0 to U+024F, built by hand: the lead byte carries the bits above the
    // low six, the second byte the low six. For é, 0xE9 gives 0xC3 and 0xA9.
    std::string text;
    for (unsigned c = 0xC0; c < 0x250; ++c) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
        text += ' ';
    }
    // Makes a new folder on each call, so the threads share only what the process keeps, not a
    // folder.
    const auto foldOf = [&text](bool caseFolded) {
        AccentFolder folder;
        std::string plain, german;
        bool valid = true;
        folder.foldCased(text, caseFolded, plain, &german, valid);
        return plain + "|" + german;
    };
    // Sized before the threads start: each one writes its own element, and the vector does not
    // move under them.
    std::vector<std::string> got(8);
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it while the threads run. Odd
    // threads ask for the case fold, so both kinds meet at the same time.
    for (size_t t = 0; t < got.size(); ++t) threads.emplace_back([&, t] { got[t] = foldOf(t % 2 == 1); });
    for (std::thread& t : threads) t.join();
    for (size_t t = 0; t < got.size(); ++t) EXPECT_EQ(got[t], foldOf(t % 2 == 1)) << t;
    // If the case fold changed nothing, the odd and even threads would be doing the same work and
    // the check above would prove less.
    EXPECT_NE(got[0], got[1]);
}

// Every published example, each with every code it gives.
TEST(SoundsLike, DaitchMokotoffPublishedExamples) {
    std::ifstream in(TOVEL_FIXTURES "/daitch-mokotoff-examples.tsv");
    ASSERT_TRUE(in) << "no examples";
    SoundCoder coder;
    int examples = 0;
    // A line holds a name, a tab and its codes parted by spaces; empty lines and those starting
    // with # are skipped.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::vector<std::string> codes;
        std::istringstream words(line.substr(tab + 1));
        for (std::string c; words >> c;) codes.push_back(c);
        // Whole vectors are compared, so the order of the codes counts as well as their values.
        EXPECT_EQ(coder.daitchMokotoff(line.substr(0, tab)), codes) << line;
        ++examples;
    }
    // Keeps a file that has lost its examples from passing with a loop that checked nothing.
    EXPECT_GE(examples, 11);
}

TEST(SoundsLike, DaitchMokotoffEdges) {
    SoundCoder coder;
    using V = std::vector<std::string>;
    // Schmidt and SMITH share one code whatever their case, which the sounds-like rows of the
    // filter test rely on.
    EXPECT_EQ(coder.daitchMokotoff("Schmidt"), V{"463000"});
    EXPECT_EQ(coder.daitchMokotoff("SMITH"), V{"463000"});
    // Accents folded, the table's own letters kept: ţ codes 3 or 4.
    EXPECT_EQ(coder.daitchMokotoff("M\xC3\xBCller"), coder.daitchMokotoff("Muller"));
    // The first letter has two codings, so the name gets two codes that differ in their first
    // digit, the lower one first.
    EXPECT_EQ(coder.daitchMokotoff("\xC5\xA2"
                                   "epe\xC8\x99"),
              (V{"374000", "474000"}));
    // Text without a letter gives no code at all, not a code of zeros.
    EXPECT_EQ(coder.daitchMokotoff("123 --"), V{});
    EXPECT_EQ(coder.daitchMokotoff(""), V{});
}

// In Ashcraft the s and c count once although an h parts them, giving A261; in Pfister the f
// merges with the P. Short codes are filled with zeros, as in L000, and a name without letters
// gives an empty code.
TEST(SoundsLike, AmericanSoundex) {
    struct Case {
        const char* name;
        const char* code;
    } const cases[] = {
        {"Robert", "R163"},  {"Rupert", "R163"},  {"Rubin", "R150"},         {"Ashcraft", "A261"},
        {"Tymczak", "T522"}, {"Pfister", "P236"}, {"Honeyman", "H555"},      {"Schmidt", "S530"},
        {"Smith", "S530"},   {"Lee", "L000"},     {"M\xC3\xBCller", "M460"}, {"42", ""},
    };
    SoundCoder coder;
    for (const Case& c : cases) EXPECT_EQ(coder.soundex(c.name), c.code) << c.name;
}

// The surname is the text between the slashes, wherever they stand; without a closing slash it
// runs to the end. With no slash it is the last word, trailing blanks ignored.
TEST(SoundsLike, SurnameOfAStoredName) {
    EXPECT_EQ(surnameOf("John /Smith/"), "Smith");
    EXPECT_EQ(surnameOf("/van der Berg/ Jan"), "van der Berg");
    EXPECT_EQ(surnameOf("John /Smith"), "Smith");
    EXPECT_EQ(surnameOf("John Smith "), "Smith");
    EXPECT_EQ(surnameOf(""), "");
    EXPECT_EQ(surnameOf("   "), "");
}

// Each word of the query has to match, in whatever order, so "jose garcia" finds "GARCÍA, José"
// but "schmidt anna" fails on a row without Anna. The German spelling works from both sides:
// mueller finds MÜLLER and müller finds MUELLER. A blank query matches.
TEST(TextFilter, TheSearchsRulesOnAListsRows) {
    MatchOptions exact;
    exact.fold = false;
    MatchOptions dm;
    dm.sounds = SoundsLike::DaitchMokotoff;
    MatchOptions matchCase;
    matchCase.matchCase = true;
    struct Case {
        const char* text;
        const char* query;
        MatchOptions options;
        bool matches;
    } const cases[] = {
        {"GARC\xC3\x8D"
         "A, Jos\xC3\xA9",
         "jose garcia",
         {},
         true},
        {"GARC\xC3\x8D"
         "A, Jos\xC3\xA9",
         "jose", exact, false},
        {"M\xC3\x9CLLER, Anna  1839", "mueller 1839", {}, true},
        {"MUELLER, Hans", "m\xC3\xBCller", {}, true},
        {"SMITH, John", "schmidt", {}, false},
        {"SMITH, John", "schmidt", dm, true},
        {"SMITH, John", "schmidt anna", dm, false},
        {"SMITH, John", "John", matchCase, true},
        {"SMITH, John", "john", matchCase, false},
        {"anything", "", {}, true},
        {"anything", "   ", {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textMatches(c.text, c.query, c.options), c.matches) << c.text << " / " << c.query;
    // One filter for many rows, as a list asks while the user types.
    TextFilter filter("devon");
    EXPECT_TRUE(filter.matches("Plymouth, DEVON"));
    EXPECT_FALSE(filter.matches("Cornwall"));
}

}  // namespace
