// SPDX-License-Identifier: GPL-3.0-or-later
// The scans that a large file runs in parts side by side: cut into many small
// parts, they give what one pass in order gives.
#include "records/InParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "TempGedcom.h"
#include "find/Queries.h"
#include "find/Search.h"
#include "reports/Integrity.h"
#include "reports/NameReports.h"

using namespace tovel;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace {

// Each part writes to a list of its own, and the lists are then joined by part number. The join
// equals 1 to count only if the parts are contiguous, in ascending order and without gap or
// overlap.
TEST(InParts, EveryRecordOnceInOrderOfParts) {
    // 0 and 1 lie below the part size of 3, and 7, 100 and 1001 are not multiples of it, so uneven
    // divisions are met too.
    for (int32_t count : {0, 1, 7, 100, 1001}) {
        const Tuning small{.leastPerPart = 3};
        // Sized for kMaxParts before the scan, so the outer vector never grows while parts are
        // writing into it.
        std::vector<std::vector<int32_t>> seen(kMaxParts);
        // The one value that all parts write, hence atomic.
        std::atomic<int32_t> visits{0};
        const int32_t parts = inParts(small, count, [&](int32_t first, int32_t last, int32_t part) {
            for (int32_t i = first; i <= last; ++i) seen[static_cast<size_t>(part)].push_back(i), ++visits;
        });
        std::vector<int32_t> joined;
        for (int32_t p = 0; p < parts; ++p) joined.insert(joined.end(), seen[p].begin(), seen[p].end());
        std::vector<int32_t> expected;
        for (int32_t i = 1; i <= count; ++i) expected.push_back(i);
        EXPECT_EQ(joined, expected) << count;
        // Catches a visit filed under a part number past the returned one, which the join above
        // would leave out.
        EXPECT_EQ(visits.load(), count);
        EXPECT_GE(parts, 1);
        EXPECT_LE(parts, kMaxParts);
    }
    // Without the test's part size, a file within the limits is one part.
    EXPECT_EQ(inParts(Tuning{}, 40000, [](int32_t, int32_t, int32_t) {}), 1);
}

// People with names and dates that give warnings here and there, families
// whose children share their parents' names now and then.
std::string family(unsigned seed) {
    // A fixed seed gives the same number sequence on each run.
    std::mt19937 rng(seed);
    const char* given[] = {"John", "Mary", "Ann", "William", "?", "", "Jane Ann", "Thomas Kent"};
    const char* dates[] = {"12 MAR 1850", "ABT 1790", "1901", "", "BEF 1700", "3 JAN 1960", "x"};
    std::vector<std::string> lines = {"0 HEAD", "1 CHAR UTF-8"};
    const int people = 600;
    for (int i = 1; i <= people; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        // About one surname in five is left empty, giving "//".
        lines.push_back(std::string("1 NAME ") + given[rng() % 8] + " /" + (rng() % 5 ? "Kent" : "") + "/");
        lines.push_back(rng() % 2 ? "1 SEX M" : "1 SEX F");
        lines.push_back("1 BIRT");
        lines.push_back(std::string("2 DATE ") + dates[rng() % 7]);
        lines.push_back("1 DEAT");
        lines.push_back(std::string("2 DATE ") + dates[rng() % 7]);
    }
    for (int f = 1; f <= people / 3; ++f) {
        lines.push_back("0 @F" + std::to_string(f) + "@ FAM");
        // Drawn from 1 to 600 whatever the sex, so one person may head several families, or be
        // husband, wife and child in the same one.
        lines.push_back("1 HUSB @I" + std::to_string(rng() % people + 1) + "@");
        lines.push_back("1 WIFE @I" + std::to_string(rng() % people + 1) + "@");
        lines.push_back("1 MARR");
        lines.push_back(std::string("2 DATE ") + dates[rng() % 7]);
        // The count is drawn once, from 0 to 4.
        for (unsigned c = rng() % 5; c > 0; --c)
            lines.push_back("1 CHIL @I" + std::to_string(rng() % people + 1) + "@");
    }
    return TempGedcom::lines(lines);
}

TEST(InParts, ReportsAndSearchInPartsAreOnePass) {
    Tovel1 state;
    state.LineBreak = "\r\n";
    state.todayOverride = DateParts{1, 6, 2024};
    loadText(state.store, family(5));
    ASSERT_EQ(state.store.IndividualCount, 600);
    // Holds the state by reference, so each call runs under the tuning set at that moment.
    auto everything = [&state] {
        std::vector<std::string> out = {gedcomIntegrityReport(state), childNamingReport(state)};
        for (const char* words : {"kent", "john 18", "", "zzz"}) {
            runSearch(state, words, {true, true, true, true}, CompareMode::Text);
            out.push_back(resultsCaption(state.FoundTotal));
            for (const ResultLine& line : showResults(state).lines) out.push_back(line.text);
        }
        for (int32_t q : {0, 1, 2, 3, 9, 10, 11, 12, 13, 14}) {
            // Set again before each question, so that nothing left by an earlier question or round
            // can change the answers.
            state.store.CurrentIndividual = state.store.CurrentFamily = 1;
            runQuestion(state, q);
            out.push_back(resultsCaption(state.FoundTotal));
            for (const ResultLine& line : showResults(state).lines) out.push_back(line.text);
        }
        return out;
    };
    // Taken before the part size is touched, as the yardstick for the rounds below.
    const std::vector<std::string> onePass = everything();
    // With 600 people, even 101 per part leaves room for five parts.
    for (int32_t least : {1, 13, 101}) {
        state.store.tuning.leastPerPart = least;
        EXPECT_EQ(everything(), onePass) << least;
    }
}

}  // namespace
