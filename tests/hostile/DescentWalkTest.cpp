// SPDX-License-Identifier: GPL-3.0-or-later
// The descendant walk reuses the totals of a part it has walked before; these
// tests hold it to the plain walk, which goes down every line again, on
// random family graphs with repeated children, missing records, stored counts
// and lines deeper than the walk's rows, and show that files which make the
// plain walk exponential now end. Where a line meets a circle (someone his
// own descendant) the counts follow the circle rule instead: the same for
// everybody of a circle, the same asked one by one or all at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <optional>
#include <random>

#include "../../bench/GraphShapes.h"
#include "HostileFiles.h"
#include "TempGedcom.h"
#include "lineage/DescendentCounts.h"

using namespace tovel;

namespace descent_walk_test {

// The walk without any reuse, step for step as the counts are defined; gives
// up (nullopt) after `budget` visits so that a graph it cannot finish is skipped.
std::optional<DescendentCounts> plainWalk(const RecordStore& store, int32_t person, int64_t budget) {
    struct Row {
        int32_t person = 0, familyCount = 0, childTotal = 0, nextChild = 1;
        std::array<int32_t, 21> runningTotal{}, familyIndex{};
    };
    std::array<Row, kMaxDescentLevel + 1> rows;
    int64_t descendants = 0, spouses = 0, generations = 0;
    auto fill = [&](Row& row, int32_t p) {
        const IndividualRecord& r = store.ind(p);
        row.person = p;
        row.familyCount = std::clamp(r.spouseFamilyCount, 0, 10);
        row.childTotal = 0;
        row.familyIndex[1] = row.runningTotal[1] = 0;
        for (int k = 1; k <= row.familyCount; ++k) {
            row.familyIndex[k] = r.spouseFamilyIndexes[k];
            int32_t n = std::clamp(store.fam(row.familyIndex[k]).childCount, 0, 20);
            row.runningTotal[k] = row.runningTotal[k - 1] + n;
            row.childTotal += n;
        }
    };
    auto choose = [&](const Row& row, int32_t& family, int32_t& slot) {
        for (int k = 1; k <= row.familyCount; ++k)
            if (row.runningTotal[k] >= row.nextChild) {
                family = k;
                slot = row.nextChild - row.runningTotal[k - 1];
                return;
            }
        family = slot = 1;
    };
    auto childAt = [&](int32_t fi, int32_t slot) {
        return slot < 1 || slot > 20 ? 0 : store.fam(fi).childIndexes[slot];
    };
    auto passedOver = [&](int32_t child, int level) {
        if (child == 0) return false;
        if (level >= kMaxDescentLevel) return !store.counts(child).countsCached;
        for (int l = 1; l <= level; ++l)
            if (rows[l].person == child) return true;
        return false;
    };
    auto sat = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    int level = 0;
    int32_t visit = person;
    for (;;) {
        if (--budget < 0) return std::nullopt;
        ++level;
        bool descend = false;
        if (store.counts(visit).countsCached) {
            descendants += store.counts(visit).descendentCount;
            spouses += store.counts(visit).spouseCount;
            generations = std::max<int64_t>(generations, int64_t{level} + store.counts(visit).maxGeneration - 1);
        } else {
            Row& row = rows[level];
            fill(row, visit);
            int32_t k = 1, slot = 1;
            choose(row, k, slot);
            int32_t fi = row.familyIndex[k];
            if (fi != 0) {
                if (level > generations && row.childTotal > 0) generations = level;
                int32_t child = childAt(fi, slot);
                if (!passedOver(child, level)) {
                    visit = child;
                    descend = true;
                } else {
                    ++level;
                }
            }
        }
        if (descend) continue;
        --level;
        ++rows[level].nextChild;
        for (;;) {
            Row& row = rows[level];
            if (level >= 1 && row.nextChild <= row.childTotal) {
                int32_t k = 1, slot = 1;
                choose(row, k, slot);
                int32_t child = childAt(row.familyIndex[k], slot);
                if (passedOver(child, level)) {
                    ++row.nextChild;
                    continue;
                }
                visit = child;
                break;
            }
            if (level < 1) return DescendentCounts{sat(descendants), sat(spouses), sat(generations)};
            descendants += row.childTotal;
            if (row.nextChild == row.childTotal + 1 || (row.childTotal == 0 && row.nextChild == 2))
                spouses += row.familyCount;
            row.nextChild = 1;
            --level;
            ++rows[level].nextChild;
        }
    }
}

// People and families numbered by their indexes; each family's children and
// each person's spouse families drawn at random, repeats, cycles and missing
// records included (index 0 or one past the end is not found).
void randomStore(RecordStore& s, std::mt19937& rng, int people, int families, int maxChildren, int maxFams) {
    s.resetStore();
    s.IndividualCount = s.FamilyCount = 0;
    auto pick = [&](int n) { return static_cast<int32_t>(std::uniform_int_distribution<int>(0, n)(rng)); };
    for (int i = 1; i <= people; ++i) s.addIndividual(i);
    for (int f = 1; f <= families; ++f) {
        FamilyRecord& fam = s.addFamily(f);
        fam.childCount = pick(maxChildren);
        for (int c = 1; c <= fam.childCount; ++c) fam.childIndexes[c] = pick(people);
    }
    for (int i = 1; i <= people; ++i) {
        IndividualRecord& r = s.individuals.at(i);
        r.spouseFamilyCount = pick(maxFams);
        for (int k = 1; k <= r.spouseFamilyCount; ++k) r.spouseFamilyIndexes[k] = pick(families);
        if (pick(9) == 0) {
            s.countsAt(i).countsCached = true;
            s.countsAt(i).descendentCount = pick(50);
            s.countsAt(i).spouseCount = pick(9);
            s.countsAt(i).maxGeneration = pick(5);
        }
    }
}

void expectSame(const DescendentCounts& a, const DescendentCounts& b) {
    EXPECT_EQ(a.descendants, b.descendants);
    EXPECT_EQ(a.spouses, b.spouses);
    EXPECT_EQ(a.generations, b.generations);
}

// Who reaches whom in one step or more, child by child, as the walk goes (a
// stored person goes nowhere; a childless first family's first slot is
// visited), for the small graphs of these tests.
struct Reach {
    std::vector<std::vector<uint8_t>> plus;
    explicit Reach(const RecordStore& s) {
        const int32_t n = s.individuals.filled();
        plus.assign(static_cast<size_t>(n) + 1, std::vector<uint8_t>(static_cast<size_t>(n) + 1, 0));
        auto children = [&](int32_t p) {
            std::vector<int32_t> out;
            const IndividualRecord& r = s.ind(p);
            if (s.counts(p).countsCached) return out;
            for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k) {
                const FamilyRecord& f = s.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]);
                for (int32_t c = 1; c <= f.childrenInUse(); ++c) out.push_back(f.childIndexes[static_cast<size_t>(c)]);
            }
            if (out.empty() && r.spouseFamiliesInUse() >= 1 && r.spouseFamilyIndexes[1] != 0)
                out.push_back(s.fam(r.spouseFamilyIndexes[1]).childIndexes[1]);
            return out;
        };
        for (int32_t p = 1; p <= n; ++p) {
            std::vector<int32_t> todo = children(p);
            while (!todo.empty()) {
                const int32_t c = todo.back();
                todo.pop_back();
                if (c <= 0 || c > n || plus[static_cast<size_t>(p)][static_cast<size_t>(c)]) continue;
                plus[static_cast<size_t>(p)][static_cast<size_t>(c)] = 1;
                for (int32_t g : children(c)) todo.push_back(g);
            }
        }
    }
    bool reaches(int32_t a, int32_t b) const {
        return a > 0 && b > 0 && plus[static_cast<size_t>(a)][static_cast<size_t>(b)];
    }
    bool onCircle(int32_t p) const { return reaches(p, p); }
    bool meetsCircle(int32_t p) const {
        if (p <= 0) return false;
        for (size_t q = 1; q < plus.size(); ++q)
            if (onCircle(static_cast<int32_t>(q)) &&
                (reaches(p, static_cast<int32_t>(q)) || q == static_cast<size_t>(p)))
                return true;
        return false;
    }
};

// Holds the counts of everybody whose line meets a circle to the circle rule's
// promises: one circle, one set of counts; the walk of one person, the
// counts stored when one is asked and those stored for everybody at once all
// the same. Returns how many people it checked.
int checkCircleRule(const RecordStore& s) {
    const Reach reach(s);
    const int32_t n = s.individuals.filled();
    RecordStore all = s, oneByOne = s;
    all.IndividualCount = n;
    storeEveryonesCounts(all);
    int checked = 0;
    for (int32_t p = 1; p <= n; ++p) {
        if (!reach.meetsCircle(p) || s.counts(p).countsCached) continue;
        SCOPED_TRACE(::testing::Message() << "person " << p << " of a circle");
        const DescendentCounts walked = countDescendents(s, p);
        EXPECT_TRUE(all.counts(p).countsCached);
        expectSame({all.counts(p).descendentCount, all.counts(p).spouseCount, all.counts(p).maxGeneration}, walked);
        RecordStore fresh = s;
        EXPECT_EQ(getDescendentCount(fresh, p), walked.descendants);
        for (int32_t q = 1; q < p; ++q)
            if (reach.reaches(p, q) && reach.reaches(q, p) && !s.counts(q).countsCached)
                expectSame(countDescendents(s, q), walked);
        ++checked;
    }
    return checked;
}

TEST(DescentWalk, SameAsThePlainWalkOnRandomGraphs) {
    std::mt19937 rng(20240601);
    RecordStore s;
    int compared = 0;
    struct Shape {
        int people, families, maxChildren, maxFams;
    } shapes[] = {{6, 4, 6, 3}, {12, 10, 4, 2}, {30, 25, 3, 2}, {60, 60, 2, 1}, {9, 3, 20, 10}};
    int inCircles = 0;
    for (const Shape& shape : shapes) {
        for (int round = 0; round < 80; ++round) {
            randomStore(s, rng, shape.people, shape.families, shape.maxChildren, shape.maxFams);
            SCOPED_TRACE(::testing::Message() << "shape " << shape.people << " round " << round);
            inCircles += checkCircleRule(s);
            const Reach reach(s);
            for (int32_t p = 0; p <= shape.people; ++p) {
                if (reach.meetsCircle(p)) continue;
                auto plain = plainWalk(s, p, 20000);
                if (!plain) continue;
                SCOPED_TRACE(::testing::Message() << "shape " << shape.people << " round " << round << " person " << p);
                expectSame(countDescendents(s, p), *plain);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000) << compared;
    EXPECT_GT(inCircles, 1000) << inCircles;
}

// Random pedigrees with collapse: children listed twice, under two
// families, missing children and missing families, some counts stored.
TEST(DescentWalk, SameAsThePlainWalkOnRandomPedigrees) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        RecordStore s;
        const int n = 40;
        for (int i = 1; i <= n; ++i) s.addIndividual(i);
        auto addFams = [&s](int person, int family) {
            if (person == 0) return;
            IndividualRecord& r = s.individuals.at(s.lookupInd(person));
            if (r.spouseFamilyCount < IndividualRecord::kMaxSpouseFamilies)
                r.spouseFamilyNumbers[static_cast<size_t>(++r.spouseFamilyCount)] = family;
        };
        for (int f = 1; f <= 30; ++f) {
            const int husband = pick(1, n - 1);
            const int wife = pick(0, 1) ? pick(husband, n - 1) : 0;
            const int first = std::max(husband, wife) + 1;
            FamilyRecord& fam = s.addFamily(f);
            for (int c = pick(0, 5); c > 0; --c)
                fam.childNumbers[static_cast<size_t>(++fam.childCount)] = pick(0, 9) ? pick(first, n) : 999;
            addFams(husband, f);
            addFams(wife, f);
            if (pick(0, 9) == 0) addFams(husband, 555);
        }
        s.resolvePointers();
        for (int i = 1; i <= n; ++i)
            if (pick(0, 7) == 0) getDescendentCount(s, i);
        for (int p = 0; p <= n; ++p) {
            SCOPED_TRACE(p);
            auto plain = plainWalk(s, p, 10000000);
            ASSERT_TRUE(plain);
            expectSame(countDescendents(s, p), *plain);
        }
    }
}

TEST(DescentWalk, SameAsThePlainWalkOnTheFixtures) {
    namespace fs = std::filesystem;
    // The charts' collapse fixture holds a circle of descent from a damaged file.
    std::vector<fs::path> files = {fs::path(TOVEL_FIXTURES) / ".." / ".." / "data" / "sample.ged",
                                   fs::path(TOVEL_FIXTURES) / "charts" / "collapse.ged"};
    for (const auto& entry : fs::directory_iterator(TOVEL_FIXTURES))
        if (entry.path().extension() == ".ged") files.push_back(entry.path());
    int inCircles = 0;
    for (const fs::path& file : files) {
        RecordStore s;
        test::loadInto(s, file.string());
        if (file.filename() == "sample.ged") {
            EXPECT_GT(s.IndividualCount, 100);
        }
        SCOPED_TRACE(file.filename().string());
        // In a circle the plain walk's numbers depend on which member it
        // starts from; the circle rule gives the whole circle its first
        // person's counts instead.
        inCircles += checkCircleRule(s);
        const Reach reach(s);
        for (int32_t p = 0; p <= s.IndividualCount; ++p) {
            if (reach.meetsCircle(p)) continue;
            SCOPED_TRACE(file.filename().string() + " " + std::to_string(p));
            auto plain = plainWalk(s, p, 10000000);
            ASSERT_TRUE(plain);
            expectSame(countDescendents(s, p), *plain);
        }
    }
    EXPECT_GT(inCircles, 0);
}

// Lines longer than the walk's rows, with repeated children along them, so
// that parts remembered near the top are met again nearer the last row.
TEST(DescentWalk, SameAsThePlainWalkOnLinesDeeperThanTheRows) {
    std::mt19937 rng(7);
    RecordStore s;
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        const int n = 90 + round % 40;
        s.resetStore();
        bool backEdge = false;  // one line back up at most, or the plain walk cannot finish
        for (int i = 1; i <= n + 1; ++i) s.addIndividual(i);
        for (int i = 1; i <= n; ++i) {
            FamilyRecord& f = s.addFamily(i);
            // Person i's family lists i + 1, sometimes twice, sometimes also
            // i + 2 (a second line into the same people), sometimes an ancestor.
            f.childCount = 1;
            f.childIndexes[1] = i + 1;
            const int roll = static_cast<int>(rng() % 24);
            if (roll == 0) f.childIndexes[++f.childCount] = i + 1;
            if (roll == 1 && i + 2 <= n + 1) f.childIndexes[++f.childCount] = i + 2;
            if (roll == 2 && !backEdge) {
                f.childIndexes[++f.childCount] = 1 + static_cast<int32_t>(rng() % i);
                backEdge = true;
            }
            IndividualRecord& r = s.individuals.at(i);
            r.spouseFamilyCount = 1;
            r.spouseFamilyIndexes[1] = i;
        }
        if (backEdge) compared += checkCircleRule(s);
        const Reach reach(s);
        for (int32_t p : {1, 2, 5, n / 2}) {
            if (reach.meetsCircle(p)) continue;
            auto plain = plainWalk(s, p, 200000);
            if (!plain) continue;
            SCOPED_TRACE(::testing::Message() << "round " << round << " person " << p);
            expectSame(countDescendents(s, p), *plain);
            ++compared;
        }
    }
    EXPECT_GT(compared, 80) << compared;
}

// Successive generations, each family listing its one child 20 times: the
// plain walk would visit 20 to the power of the generations.
TEST(DescentWalk, RepeatedChildInEveryGenerationEnds) {
    std::vector<std::string> lines = {"0 HEAD"};
    const int generations = 60;
    for (int i = 1; i <= generations; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME P" + std::to_string(i) + " /Line/");
        lines.push_back("1 FAMS @F" + std::to_string(i) + "@");
        if (i > 1) lines.push_back("1 FAMC @F" + std::to_string(i - 1) + "@");
    }
    lines.push_back("0 @I" + std::to_string(generations + 1) + "@ INDI");
    for (int i = 1; i <= generations; ++i) {
        lines.push_back("0 @F" + std::to_string(i) + "@ FAM");
        lines.push_back("1 HUSB @I" + std::to_string(i) + "@");
        for (int c = 0; c < 20; ++c) lines.push_back("1 CHIL @I" + std::to_string(i + 1) + "@");
    }
    // The last person is also his own child: every part then has a child
    // passed over, and only the repeats under one parent can be reused.
    lines.push_back("0 @F999@ FAM");
    for (int c = 0; c < 20; ++c) lines.push_back("1 CHIL @I" + std::to_string(generations + 1) + "@");
    lines.push_back("0 TRLR");
    RecordStore s;
    auto l = test::loadText(s, test::TempGedcom::lines(lines));
    EXPECT_TRUE(l.messages.empty());
    for (bool cycle : {false, true}) {
        if (cycle) {
            IndividualRecord& last = s.individuals.at(generations + 1);
            last.spouseFamilyCount = 1;
            last.spouseFamilyIndexes[1] = s.lookupFam(999);
        }
        for (int i = 1; i <= generations + 1; ++i) s.countsAt(i).countsCached = false;
        // A short line the plain walk can finish gives the same numbers.
        const int32_t near = generations - 3;
        auto plain = plainWalk(s, near, 10000000);
        ASSERT_TRUE(plain);
        expectSame(countDescendents(s, near), *plain);
        DescendentCounts c = countDescendents(s, 1);
        // 20^k descendants at depth k overflow 32 bits: the sums saturate.
        EXPECT_EQ(c.descendants, INT32_MAX);
        EXPECT_EQ(c.spouses, INT32_MAX);
        EXPECT_EQ(c.generations, generations + (cycle ? 1 : 0));
        EXPECT_EQ(personWithMostDescendants(s), 1);
    }
}

// Ladders of diamonds, each person a child of two families: the lines of
// descent double with every rung. Short ones give the plain walk's numbers,
// with a circle at the foot the circle rule's; long ones end, saturated.
TEST(DescentWalk, LaddersOfDiamonds) {
    for (bool cycle : {false, true}) {
        for (int levels = 2; levels <= 9; ++levels) {
            RecordStore s;
            test::loadText(s, test::ladderBytes(levels, cycle));
            if (cycle) {
                // Everyone but the last rung's leaf stands above the circle.
                EXPECT_EQ(checkCircleRule(s), s.IndividualCount - 1);
                continue;
            }
            for (int32_t p = 1; p <= s.IndividualCount; ++p) {
                SCOPED_TRACE(::testing::Message() << levels << (cycle ? " with a circle, person " : ", person ") << p);
                auto plain = plainWalk(s, p, 10000000);
                ASSERT_TRUE(plain);
                expectSame(countDescendents(s, p), *plain);
            }
        }
        for (int levels : {30, 50}) {
            RecordStore s;
            test::loadText(s, test::ladderBytes(levels, cycle));
            const DescendentCounts c = countDescendents(s, 1);
            EXPECT_EQ(c.descendants, INT32_MAX);
            // The circle takes the line one rung past the foot, through the
            // person above it met from the other side.
            EXPECT_EQ(c.generations, levels - 1 + (cycle ? 2 : 0));
            EXPECT_EQ(personWithMostDescendants(s), 1);
        }
    }
}

// People who are all each other's children: every line inside the circle
// depends on the whole line above it, for the plain walk. Small circles keep
// the circle rule's promises; a circle of twenty ends.
TEST(DescentWalk, EverybodyTheChildOfEverybody) {
    auto circle = [](int people) {
        RecordStore s;
        for (int i = 1; i <= people; ++i) s.addIndividual(i);
        for (int f = 1; f <= people; ++f) {
            FamilyRecord& fam = s.addFamily(f);
            fam.childCount = people;
            for (int c = 1; c <= people; ++c) fam.childIndexes[static_cast<size_t>(c)] = c;
            IndividualRecord& r = s.individuals.at(f);
            r.spouseFamilyCount = 1;
            r.spouseFamilyIndexes[1] = f;
        }
        return s;
    };
    for (int people = 1; people <= 6; ++people) {
        SCOPED_TRACE(::testing::Message() << people << " people");
        EXPECT_EQ(checkCircleRule(circle(people)), people);
    }
    RecordStore s = circle(20);
    EXPECT_GT(countDescendents(s, 1).descendants, 0);
    const int32_t most = personWithMostDescendants(s);
    EXPECT_TRUE(most >= 1 && most <= 20) << most;
}

// The benchmark's shapes, small: one circle of two hundred people, each
// family's twenty children drawn from them; one man listing the same family
// three hundred times.
TEST(DescentWalk, BenchmarkShapesSmall) {
    RecordStore circle;
    test::loadText(circle, shapes::circleOfDescent(200));
    ASSERT_EQ(circle.IndividualCount, 200);
    EXPECT_EQ(checkCircleRule(circle), 200);
    // Everyone of the one circle: 20 slots each, one spouse family each.
    EXPECT_EQ(countDescendents(circle, 7).descendants, INT32_MAX);
    EXPECT_EQ(personWithMostDescendants(circle), 1);

    RecordStore often;
    test::loadText(often, shapes::oneFamilyListedOften(300));
    // Each listing counts the child and the grandchild, as the walk does.
    expectSame(countDescendents(often, 1), {600, 600, 2});
    RecordStore all = often;
    ASSERT_TRUE(storeEveryonesCounts(all));
    EXPECT_EQ(all.counts(1).descendentCount, 600);
    EXPECT_EQ(getDescendentCount(often, 2), 1);
}

}  // namespace descent_walk_test
