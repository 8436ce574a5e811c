// SPDX-License-Identifier: GPL-3.0-or-later
// The German and French relationship answers and chart lines put names into
// words of UTF-8: whatever bytes a name holds and whatever the file's CHAR
// says, the text they make is valid UTF-8; and a file where someone is their
// own ancestor gives an answer and a chart that end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempGedcom.h"
#include "charts/Chart.h"
#include "records/RecordStore.h"
#include "records/TextDecoding.h"
#include "relationship/Relationship.h"

using namespace tovel;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace hostile_names_test {

// A couple and their two children, the names as given, in the CHAR given.
std::string family(const std::string& characterSet, const std::vector<std::string>& names) {
    std::vector<std::string> lines{"0 HEAD", "1 CHAR " + characterSet};
    for (size_t i = 0; i < names.size(); ++i) {
        lines.push_back("0 @I" + std::to_string(i + 1) + "@ INDI");
        lines.push_back("1 NAME " + names[i]);
        lines.push_back(i % 2 ? "1 SEX F" : "1 SEX M");
        lines.push_back(i < 2 ? "1 FAMS @F1@" : "1 FAMC @F1@");
    }
    for (const char* l : {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I4@", "0 TRLR"})
        lines.emplace_back(l);
    return TempGedcom::lines(lines);
}

struct NamesCase {
    const char* what;
    std::string characterSet;
    std::vector<std::string> names;
};

TEST(HostileNames, EveryLanguagesAnswerIsValidUtf8) {
    const NamesCase cases[] = {
        {"ANSEL marks at a name's end and before its slash",
         "ANSEL",
         {"Jos\xE2"
          "e /M\xE8\xE8/\xE2",
          "\x80\x9F\xFF /\xE2/", "Ann\xE2", "\xE8\xE2\xE1\xE3"}},
        {"Windows-1252's undefined bytes",
         "ANSI",
         {"\x81nna /\x8D\x8F/",
          "Ren\xE9"
          "e",
          "\x80\x99", "x\x9D"}},
        {"UTF-8 declared, the bytes broken",
         "UTF-8",
         {"\xC0\xAFJo /\xED\xA0\x80/", "\x80\xBF /M\xC3/", "Ann\xE2\x82", "\xF4\x90\x80\x80\xF8"}},
        {"UTF-8 declared, the bytes Latin-1",
         "UTF-8",
         {"Ren\xE9"
          "e /M\xFCller/",
          "Fran\xE7oise", "J\xF6rg", "\xC5sa"}},
        {"ANSEL declared, the bytes UTF-8",
         "ANSEL",
         {"Ren\xC3\xA9"
          "e",
          "Fran\xC3\xA7oise", "J\xC3\xB6rg", "\xC3\x85sa"}},
        {"UCS-4 declared, values past U+10FFFF", "UCS-4", {"+AGEA-x /+\xFF/", "Two\xFF", "\xFF\xFF\xFF\xFF", "Four"}},
        {"a set iconv reads statefully", "ISO-2022-JP", {"\x1B$B\x30\x21 /\x1B$Bxx/", "\x1B(", "\x8E", "a\x1B"}},
        {"names of no bytes and of 10 000",
         "ANSI",
         {"", "//", std::string(10000, '\xE9'), "/" + std::string(9998, 'B') + "/"}},
    };
    for (const NamesCase& c : cases) {
        RecordStore store;
        loadText(store, family(c.characterSet, c.names));
        ASSERT_EQ(store.IndividualCount, 4) << c.what;
        for (const char* lang : {"de", "fr"}) {
            for (auto [a, b] : {std::pair{3, 4}, std::pair{1, 2}, std::pair{2, 3}}) {
                const std::string answer = relationshipText(store, a, b, "\r\n", lang);
                EXPECT_FALSE(answer.empty()) << c.what << ' ' << lang;
                EXPECT_TRUE(isValidUtf8(answer)) << c.what << ' ' << lang << ' ' << a << ' ' << b;
            }
            ChartOptions options;
            options.language = lang;
            for (const std::string& words : buildChart(store, ChartKind::Relationship, 3, options, 4).lineWords)
                EXPECT_TRUE(isValidUtf8(words)) << c.what << ' ' << lang;
        }
    }
}

// Someone his own ancestor: at one step (a child of his own family) and at
// fifty (each the child of the next, the last the parent of the first).
std::string ownAncestor(int32_t steps) {
    std::vector<std::string> lines{"0 HEAD", "1 CHAR UTF-8"};
    for (int32_t i = 1; i <= steps; ++i) {
        const int32_t next = i % steps + 1;
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Gen\xC3\xA9 " + std::to_string(i) + " /Ring/");
        lines.push_back("1 SEX M");
        lines.push_back("1 FAMC @F" + std::to_string(i) + "@");
        lines.push_back("1 FAMS @F" + std::to_string(i == 1 ? steps : i - 1) + "@");
        lines.push_back("0 @F" + std::to_string(i) + "@ FAM");
        lines.push_back("1 HUSB @I" + std::to_string(next) + "@");
        lines.push_back("1 CHIL @I" + std::to_string(i) + "@");
    }
    lines.emplace_back("0 TRLR");
    return TempGedcom::lines(lines);
}

TEST(HostileNames, OwnAncestorsGetAnAnswerAndAChartThatEnd) {
    for (int32_t steps : {1, 50}) {
        RecordStore store;
        loadText(store, ownAncestor(steps));
        ASSERT_EQ(store.IndividualCount, steps);
        const int32_t other = steps / 2 + 1;
        for (const char* lang : {"en", "de", "fr"}) {
            const std::string answer = relationshipText(store, 1, other, "\r\n", lang);
            EXPECT_FALSE(answer.empty()) << steps << ' ' << lang;
            EXPECT_TRUE(isValidUtf8(answer)) << steps << ' ' << lang;
            ChartOptions options;
            options.language = lang;
            // The chart runs along the line the answer tells.
            if (steps > 1) {
                EXPECT_FALSE(buildChart(store, ChartKind::Relationship, 1, options, other).lineWords.empty()) << lang;
            }
            options.up = options.down = ChartOptions::kMaxGenerations;
            for (ChartKind kind :
                 {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
                const Chart chart = buildChart(store, kind, 1, options, other);
                EXPECT_GT(chart.boxCount(), 0) << steps << ' ' << lang << ' ' << chartKindName(kind);
                // A person met again is a reference box, not expanded again.
                EXPECT_LE(chart.boxCount(), 2 * 4096) << steps << ' ' << chartKindName(kind);
            }
        }
    }
}

}  // namespace hostile_names_test
