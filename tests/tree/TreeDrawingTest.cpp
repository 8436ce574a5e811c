// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeDrawing.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdio>

#include <algorithm>

#include "RecordingCanvas.h"
#include "TreeTestSupport.h"

using namespace tovel;
using tovel::test::RecordingCanvas;
using tovel::test::StoreBuilder;

namespace {

// John (born 850, died 1910, parents on file) and Mary have Ann (died 1880),
// Bob (born 1850; he continues, with Cat and their son Dan) and Eve (born
// 1850, a childless marriage). Each character is 10 units wide, each line 20
// high, so John is at (-55, 0), Mary at (-55, 27), the children at y 80 from
// x -62, -12 and 38, Cat at (-47, 107) and Dan at (-12, 160).
struct Picture {
    StoreBuilder b;
    TreeState t;
    TreeView view;
    RecordingCanvas canvas;

    explicit Picture(TreeViewOptions options = {}, int32_t fontSize = 2, int32_t top = 1) {
        b.person(1, "John /Smith/", "M").birthDate = "850";
        b.store.individuals.at(1).deathDate = "1910";
        b.person(2, "Mary /Jones/", "F").birthDate = "1855";
        b.person(3, "Ann /Smith/", "F").deathDate = "1880";
        b.person(4, "Bob /Smith/", "M").birthDate = "1850";
        b.person(5, "Cat /Brown/", "F");
        b.person(6, "Dan /Smith/", "M");
        b.person(7, "Eve /Smith/", "F").birthDate = "1850";
        b.person(8, "Fred /Gray/", "M");
        b.family(1, 1, 2, {3, 4, 7});
        b.family(2, 4, 5, {6});
        b.family(3, 8, 7, {});
        b.family(9, 0, 0, {1});
        b.done();
        b.state.settings.FontSize = fontSize;
        view.options = options;
        prepareTree(t, b.state, top, false);
        drawing().setFontSize();
        canvas.ops.clear();
    }
    TreeDrawing drawing() { return TreeDrawing(t, b.state, view, canvas); }
    std::string draw() {
        canvas.ops.clear();
        drawing().drawWholeTree();
        std::string s;
        for (const std::string& op : canvas.ops) s += op + "\n";
        return s;
    }
};

TEST(TreeDrawing, PlainPicture) {
    Picture p;
    EXPECT_EQ(p.draw(),
              "fill -500 0 500 1000 255,255,255\n"
              "text -55 0 SMITH, John [0,0,0 Arial 8.25]\n"
              "text -5 12.5 = [0,0,0 Small Fonts 6]\n"
              "text -55 27 JONES, Mary [0,0,0 Arial 8.25]\n"
              "text -62 80 Ann [0,0,0 Arial 8.25]\n"
              "line 0 45 0 64 0,0,0 w1\n"
              "line 0 64 -47 64 0,0,0 w1\n"
              "line -47 64 -47 82 0,0,0 w1\n"
              "text -12 80 Bob [0,0,0 Arial 8.25]\n"
              "line 0 45 0 64 0,0,0 w1\n"
              "line 0 64 3 64 0,0,0 w1\n"
              "line 3 64 3 82 0,0,0 w1\n"
              "text 38 80 Eve [0,0,0 Arial 8.25]\n"
              "line 0 45 0 64 0,0,0 w1\n"
              "line 0 64 53 64 0,0,0 w1\n"
              "line 53 64 53 82 0,0,0 w1\n"
              "text -2 92.5 = [0,0,0 Small Fonts 6]\n"
              "text -47 107 BROWN, Cat [0,0,0 Arial 8.25]\n"
              "text -12 160 Dan [0,0,0 Arial 8.25]\n"
              "line 3 125 3 144 0,0,0 w1\n"
              "line 3 144 3 144 0,0,0 w1\n"
              "line 3 144 3 162 0,0,0 w1\n");
    EXPECT_EQ(p.view.caption, "SMITH, John");
    EXPECT_TRUE(p.view.upArrowEnabled);
    EXPECT_TRUE(p.view.downArrowEnabled);
}

TEST(TreeDrawing, ArrowsAndBackground) {
    Picture dan({}, 2, 6);  // Dan alone; his parents are on file
    dan.view.greyBackground = true;
    EXPECT_EQ(dan.draw(), "fill -500 0 500 1000 192,192,192\ntext -50 0 SMITH, Dan [0,0,0 Arial 8.25]\n");
    EXPECT_TRUE(dan.view.upArrowEnabled);
    EXPECT_FALSE(dan.view.downArrowEnabled);
    Picture fred({}, 2, 8);
    fred.draw();
    EXPECT_FALSE(fred.view.upArrowEnabled);
}

TEST(TreeDrawing, Dates) {
    TreeViewOptions o;
    o.dates = true;
    Picture p(o);
    p.draw();
    std::string dates;
    for (const std::string& op : p.canvas.ops)
        if (op.find("[0,128,128") != std::string::npos) dates += op + "\n";
    // On the chain's line: birth left of it, death right of it. Elsewhere
    // one span centred under the name.
    EXPECT_EQ(dates,
              "text -60 15 0850 [0,128,128 Small Fonts 6]\n"
              "text 20 15 1910 [0,128,128 Small Fonts 6]\n"
              "text -60 42 1855 [0,128,128 Small Fonts 6]\n"
              "text -142 95 -1880 [0,128,128 Small Fonts 6]\n"
              "text -52 95 1850 [0,128,128 Small Fonts 6]\n"
              "text 88 95 1850- [0,128,128 Small Fonts 6]\n");
    // The children are laid out by the wider of name and dates: neighbours'
    // years do not run together.
    std::vector<std::pair<double, double>> row;
    for (const std::string& op : p.canvas.ops) {
        double x = 0, y = 0;
        char text[64] = {};
        if (op.find("[0,128,128") != std::string::npos &&
            std::sscanf(op.c_str(), "text %lf %lf %63s", &x, &y, text) == 3 && y == 95)
            row.emplace_back(x, x + 10.0 * static_cast<double>(std::strlen(text)));
    }
    ASSERT_EQ(row.size(), 3u);
    for (size_t i = 1; i < row.size(); ++i) EXPECT_LT(row[i - 1].second, row[i].first) << i;
    // The tree font and colour are back afterwards.
    EXPECT_EQ(p.canvas.name, "Arial");
    EXPECT_EQ(p.canvas.size, 8.25);
    EXPECT_EQ(p.canvas.colour, kTreeTextColour);

    // Under the smallest tree font the years are smaller still: as large as
    // the names they would run into them. A font that got a size off the
    // table (here 10) does the same.
    Picture small(o, 1);
    small.draw();
    EXPECT_NE(small.canvas.with("text -60").find("0850 [0,128,128 Small Fonts 4.8]"), std::string::npos);
    Picture refused(o, 2);
    refused.canvas.refusedSizes = {8.25};
    refused.drawing().setFontSize();
    refused.draw();
    EXPECT_NE(refused.canvas.with("text -60").find("0850 [0,128,128 Arial 8]"), std::string::npos);

    // A qualified date shows its year after the mark; text that is no date shows nothing.
    Picture marked(o);
    struct Case {
        const char* date;
        const char* shown;
    } const cases[] = {{"ABT 1820", "abt. 1820"}, {"EST 1820", "abt. 1820"},          {"BEF 1901", "bef. 1901"},
                       {"AFT 850", "aft. 0850"},  {"BET 1820 AND 1830", "abt. 1820"}, {"unknown", ""}};
    for (const Case& c : cases) {
        marked.b.store.individuals.at(1).birthDate = c.date;
        marked.b.store.individuals.at(1).deathDate.clear();
        marked.draw();
        const std::string top = marked.canvas.with("text -");
        EXPECT_EQ(top.find(std::string(" ") + c.shown + " [0,128,128") != std::string::npos, *c.shown != 0)
            << c.date << "\n"
            << top;
    }
}

TEST(TreeDrawing, FamilySurnames) {
    TreeViewOptions o;
    o.familySurnames = true;
    Picture p(o);
    p.draw();
    // Centred under the spouse, halfway down to the children, on a patch of
    // background. The surname alone has no comma: no given names follow it.
    EXPECT_EQ(
        p.canvas.with("fill -25") + p.canvas.with("text -25") + p.canvas.with("fill -22") + p.canvas.with("text -22"),
        "fill -25 58 25 78 255,255,255\n"
        "text -25 58 SMITH [0,128,128 Small Fonts 6]\n"
        "fill -22 138 28 158 255,255,255\n"
        "text -22 138 SMITH [0,128,128 Small Fonts 6]\n");

    // The man of the couple gives the name; with none, "???".
    struct Case {
        std::string headSex, spouseSex, drawn;
    } cases[] = {{"M", "M", "HEAD"}, {"F", "M", "SPOUSE"}, {"m", "", "???"}, {"F", "F", "???"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headSex + "/" + c.spouseSex);
        StoreBuilder b;
        b.person(1, "Al /Head/", c.headSex);
        b.person(2, "Bo /Spouse/", c.spouseSex);
        b.person(3, "Cy");
        b.family(1, 1, 2, {3});
        b.done();
        TreeState t;
        prepareTree(t, b.state, 1, true);
        TreeView v;
        v.options = o;
        RecordingCanvas canvas;
        TreeDrawing(t, b.state, v, canvas).setFontSize();
        std::string names;
        for (const std::string& op : canvas.ops)
            if (op.find("[0,128,128") != std::string::npos) names += op.substr(op.find(' ', op.find(' ', 5) + 1) + 1);
        EXPECT_EQ(names.substr(0, names.find(' ')), c.drawn);
    }
}

TEST(TreeDrawing, DescendentMarkAndMainLine) {
    TreeViewOptions o;
    o.descendentMark = true;
    o.mainLine = true;
    Picture p(o);
    p.draw();
    // Only Bob has a family with children; Eve's marriage is childless.
    EXPECT_EQ(p.canvas.with("text -23"), "text -23 80 + [0,0,0 Arial 8.25]\n");
    EXPECT_EQ(std::count_if(p.canvas.ops.begin(), p.canvas.ops.end(),
                            [](const std::string& op) { return op.find(" + [") != std::string::npos; }),
              1);
    // The connectors to the continuing children, Bob and Dan, are 2 wide.
    EXPECT_EQ(p.canvas.with("line 0 64") + p.canvas.with("line 3 64") + p.canvas.with("line 3 144"),
              "line 0 64 -47 64 0,0,0 w1\n"
              "line 0 64 3 64 0,0,0 w2\n"
              "line 0 64 53 64 0,0,0 w1\n"
              "line 3 64 3 82 0,0,0 w2\n"
              "line 3 144 3 144 0,0,0 w2\n"
              "line 3 144 3 162 0,0,0 w2\n");
    EXPECT_EQ(p.canvas.width, 1);
}

TEST(TreeDrawing, NoSpouse) {
    TreeViewOptions o;
    o.noSpouse = true;
    o.dates = true;
    Picture p(o);
    const std::string drawn = p.draw();
    EXPECT_EQ(drawn.find("= ["), std::string::npos);
    EXPECT_EQ(drawn.find("JONES"), std::string::npos);
    EXPECT_EQ(drawn.find("BROWN"), std::string::npos);
    EXPECT_EQ(drawn.find("1855"), std::string::npos);  // Mary's birth
    // Each connector first reaches up one line through the spouse's place.
    EXPECT_EQ(p.canvas.with("line 0 45 0 25"),
              "line 0 45 0 25 0,0,0 w1\nline 0 45 0 25 0,0,0 w1\nline 0 45 0 25 0,0,0 w1\n");
    // Bob's place is as wide as his dates, so his line stands a little right.
    EXPECT_EQ(p.canvas.with("line 8 125"), "line 8 125 8 105 0,0,0 w1\nline 8 125 8 144 0,0,0 w1\n");
}

TEST(TreeDrawing, MarkingBoxes) {
    Picture p;
    p.draw();
    p.canvas.ops.clear();
    TreeDrawing d = p.drawing();
    d.drawBox(4, 0, false);
    d.drawBox(0, 1, true);
    const std::string boxes =
        "box -12 80 18 100 0,0,128 w1 dotted\n"
        "text -12 80 Bob [0,0,0 Arial 8.25]\n"
        "box -62 20 68 100 192,192,192 w1 dotted\n";
    std::string drawn;
    for (const std::string& op : p.canvas.ops) drawn += op + "\n";
    EXPECT_EQ(drawn, boxes);
    EXPECT_EQ(p.canvas.style, LineStyle::Solid);
    ASSERT_EQ(p.view.marks.size(), 2u);

    // Painting again keeps the marks; on the fresh picture each box shows as
    // last left, the drawn one in its colour and the erased one not at all,
    // and no label is written over itself again. A repaint of the whole tree
    // clears them.
    p.canvas.ops.clear();
    d.paintTree();
    EXPECT_EQ(p.view.marks.size(), 2u);
    EXPECT_EQ(p.canvas.ops.back(), "box -12 80 18 100 0,0,128 w1 dotted");
    EXPECT_EQ(p.canvas.with("box"), "box -12 80 18 100 0,0,128 w1 dotted\n");
    EXPECT_EQ(p.canvas.with("text -12 80 Bob"), "text -12 80 Bob [0,0,0 Arial 8.25]\n");
    d.drawBox(4, 0, true);
    p.canvas.ops.clear();
    d.paintTree();
    EXPECT_EQ(p.canvas.with("box"), "");
    d.drawWholeTree();
    EXPECT_TRUE(p.view.marks.empty());
}

TEST(TreeDrawing, FontSizes) {
    struct Case {
        int32_t fontSize;
        double refused;
        std::string name;
        double points;
        int32_t gap;
    } cases[] = {{1, 0, "Small Fonts", 6, 60}, {2, 0, "Arial", 8.25, 80},  {3, 0, "Arial", 9.75, 100},
                 {4, 0, "Arial", 12, 125},     {4, 12, "Arial", 8.25, 80}, {7, 0, "Arial", 8.25, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        StoreBuilder b;
        b.person(1, "A");
        b.done();
        b.state.settings.FontSize = c.fontSize;
        TreeState t;
        prepareTree(t, b.state, 1, false);
        TreeView v;
        RecordingCanvas canvas;
        if (c.refused) canvas.refusedSizes.insert(c.refused);
        TreeDrawing(t, b.state, v, canvas).setFontSize();
        EXPECT_EQ(canvas.name, c.name);
        EXPECT_EQ(canvas.size, c.points);
        EXPECT_EQ(t.generationGap, c.gap);
        EXPECT_EQ(t.lineHeight, 20);
        EXPECT_EQ(fontMenuIndex(c.fontSize), 4 - c.fontSize);
    }
}

TEST(TreeDrawing, FirstPicture) {
    Picture p;
    TreeState t;
    TreeView v;
    RecordingCanvas canvas;
    p.b.state.settings.ViewDates = true;
    showFirstPicture(t, p.b.state, v, canvas, 1);
    EXPECT_EQ(canvas.ops.front(), "scale -500 0 500 1000");
    EXPECT_TRUE(v.options.dates);
    EXPECT_EQ(treeTableLines(t), treeTableLines(p.t));
    EXPECT_EQ(t.person(7).top, 160);
    EXPECT_EQ(v.caption, "SMITH, John");
}

}  // namespace
