// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeLayout.h"

#include <gtest/gtest.h>

#include <map>

#include "TreeTestSupport.h"

using namespace tovel;
using tovel::test::StoreBuilder;

namespace {

// Labels are their own widths: "w190" is 190 units wide; other texts 0.
struct FixedMeasure : TextMeasure {
    double textWidth(const std::string& text) const override {
        return text.size() > 1 && text[0] == 'w' ? std::stod(text.substr(1)) : 0;
    }
    double textHeight(const std::string&) const override { return 20; }
};

// A top person with one family whose children have the given label widths;
// every record's name is its label, so the labels come out as written.
struct OneFamily {
    StoreBuilder b;
    TreeState t;
    FixedMeasure m;

    OneFamily(const std::string& topLabel, const std::vector<std::string>& children) {
        b.person(1, topLabel, "M");
        b.person(2, "w60", "F");
        FamilyRecord& f = b.family(1, 1, 2, {});
        for (size_t i = 0; i < children.size(); ++i) {
            b.person(static_cast<int32_t>(10 + i), children[i]);
            f.childNumbers[static_cast<size_t>(++f.childCount)] = static_cast<int32_t>(10 + i);
        }
        b.done();
        // Labels as given: no name formatting in the way.
        clearArrays(t, 1, 1);
        t.person(1).label = topLabel;
        int32_t next = 2;
        prepareFamily(t, b.state, 1, 1, next, 1, 1, 1);
        t.person(2).label = "w60";
        for (size_t i = 0; i < children.size(); ++i) t.person(static_cast<int32_t>(3 + i)).label = children[i];
        t.treePersonCount = next - 1;
        t.treeFamilyCount = 1;
        t.lineHeight = 20;
        t.generationGap = 100;
        t.toolbarHeight = 30.4;
        layoutManager(t, b.store, m);
    }
};

TEST(TreeLayout, TopPersonCentredBelowTheToolbar) {
    for (auto [label, left] : {std::pair{"w301", -150}, {"w303", -152}, {"w100", -50}}) {
        OneFamily o(label, {});
        EXPECT_EQ(o.t.person(1).left, left) << label;
        EXPECT_EQ(o.t.person(1).top, 30);
        EXPECT_EQ(o.t.person(1).height, 20);
    }
}

// Twenty labels adding up to 990.
std::vector<std::string> twentyChildren() {
    std::vector<std::string> v(19, "w50");
    v.push_back("w40");
    return v;
}

TEST(TreeLayout, RowsAndGaps) {
    struct Case {
        const char* what;
        std::vector<std::string> children;
        int32_t rowLeft, rowWidth, gap;
    } cases[] = {
        // Head at cx = 0: 0 - 475 x 400 / 1000.
        {"two", {"w190", "w190"}, -190, 400, 20},
        {"over 800", {"w260", "w260", "w260"}, -380, 800, 10},
        {"over 1000", twentyChildren(), -533, 1123, 7},
        {"none", {}, -48, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneFamily o("w100", c.children);
        const FamilyNode& f = o.t.family(1);
        EXPECT_EQ(f.rowLeft, c.rowLeft);
        EXPECT_EQ(f.rowWidth, c.rowWidth);
        EXPECT_EQ(f.lineTop, 50);
        EXPECT_EQ(f.bandHeight, 100);
        // The spouse is centred under the head, 0.35 line heights below it.
        EXPECT_EQ(o.t.person(2).left, -30);
        EXPECT_EQ(o.t.person(2).top, 57);
        int32_t x = c.rowLeft;
        for (size_t i = 0; i < c.children.size() && c.children.size() > 1; ++i) {
            const PersonNode& p = o.t.person(static_cast<int32_t>(3 + i));
            EXPECT_EQ(p.left, x);
            EXPECT_EQ(p.top, 130);  // the band's bottom less a line
            EXPECT_EQ(p.height, 20);
            x = p.left + p.width + c.gap;
        }
    }
}

TEST(TreeLayout, RowTextWidthIsRoundedAsItIsSummed) {
    // 10.5 rounds to 10, 10 + 10.5 to 10, 10 + 10.5 to 20: 20 + 2 x 20 = 60
    // (unrounded it would be 71.5).
    OneFamily o("w100", {"w10.5", "w0.5", "w10.5"});
    EXPECT_EQ(o.t.family(1).rowWidth, 60);
}

TEST(TreeLayout, SingleChildIsCentredUnderTheHead) {
    OneFamily o("w100", {"w333"});
    const PersonNode& c = o.t.person(3);
    EXPECT_EQ(c.width, 333);
    EXPECT_EQ(c.left, -166);                 // -166.5 to even
    EXPECT_EQ(o.t.family(1).rowLeft, -158);  // 0 - 475 x 333 / 1000, rounded
}

TEST(TreeLayout, RowPlacementFollowsTheHead) {
    OneFamily o("w100", {"w100", "w100"});
    struct Case {
        int32_t headLeft, headWidth, rowLeft;
    } cases[] = {
        {-500, 50, -475},      // head at -475: the row starts at its centre
        {500, 50, 525 - 220},  // head at 525: the row ends at its centre
        {-24, 50, -104},       // cx = 1: 1 - 476 x 220 / 1000, rounded
    };
    for (const Case& c : cases) {
        o.t.person(1).left = c.headLeft;
        o.t.person(1).width = c.headWidth;
        layoutFamily(o.t, o.b.store, o.m, 1);
        EXPECT_EQ(o.t.family(1).rowLeft, c.rowLeft) << c.headLeft;
    }
    // The quotient is rounded before it is taken from cx: 476 x 125 / 1000 =
    // 59.5 rounds to 60, so 1 - 60.
    OneFamily one("w100", {"w125"});
    one.t.person(1).left = -24;
    one.t.person(1).width = 50;
    layoutFamily(one.t, one.b.store, one.m, 1);
    EXPECT_EQ(one.t.family(1).rowLeft, -59);
}

TEST(TreeLayout, ChainOfFamiliesAndRepeatedLayout) {
    StoreBuilder b;
    for (int i = 1; i <= 6; ++i) b.person(i, "w50", "M");
    b.family(1, 1, 2, {3, 4});
    b.family(2, 4, 5, {6});
    b.done();
    TreeState t;
    prepareTree(t, b.state, 1, true);
    for (int32_t i = 1; i <= t.treePersonCount; ++i) t.person(i).label = "w50";
    t.lineHeight = 20;
    t.generationGap = 80;
    FixedMeasure m;
    layoutManager(t, b.store, m);
    // Family 2 hangs from child 4 (the second of the first row).
    EXPECT_EQ(t.family(2).head, 4);
    EXPECT_EQ(t.family(2).lineTop, t.person(4).top + 20);
    EXPECT_EQ(t.person(4).top, 20 + 80 - 20);
    EXPECT_EQ(t.person(6).top, t.family(2).lineTop + 80 - 20);
    const int32_t left6 = t.person(6).left, rowLeft2 = t.family(2).rowLeft;
    layoutManager(t, b.store, m);
    EXPECT_EQ(t.person(6).left, left6);
    EXPECT_EQ(t.family(2).rowLeft, rowLeft2);
}

TEST(TreeLayout, HitsIncludeTheEdges) {
    OneFamily o("w100", {"w190", "w190"});
    const TreeState& t = o.t;
    // Top (-50, 30) to (50, 50); spouse (-30, 57) to (30, 77); the children
    // (-190, 130) to (0, 150) and (20, 130) to (210, 150); the band -190..210
    // by 50..150. The top's bottom edge is also the band's top edge.
    struct Case {
        double x, y;
        int32_t person, family;
    } cases[] = {{50, 50, 1, 1},    {-50, 30, 1, 0},  {50.5, 40, 0, 0}, {0, 60, 2, 1},
                 {-190, 150, 3, 1}, {20, 140, 4, 1},  {0, 140, 3, 1},   {10, 140, 0, 1},
                 {210, 150, 4, 1},  {211, 150, 0, 0}, {0, 151, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(personHit(t, c.x, c.y), c.person) << c.x << "," << c.y;
        EXPECT_EQ(familyHit(t, c.x, c.y), c.family) << c.x << "," << c.y;
    }
}

}  // namespace
