// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeDrawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "lineage/Partners.h"
#include "records/Casing.h"
#include "tree/TreeLayout.h"

namespace tovel {

namespace {

// Rows run from the smallest size to the largest, and the order matters: treeFont() takes row
// FontSize - 1, and smallerFont() steps one row back to find the next smaller font. A new row must
// keep the sizes ascending, and the range check in treeFont() must grow with it.
constexpr TreeFont kTreeFonts[] = {
    {"Small Fonts", 6, 60},
    {"Arial", 8.25, 80},
    {"Arial", 9.75, 100},
    {"Arial", 12, 125},
};

// The size a font reports is a float of the platform; within this of a row's
// size it is that size.
constexpr double kSizeTolerance = 0.01;

// Four digits with leading zeros, as the classic Format(year, "0000").
std::string fourDigitYear(int32_t year) {
    // Widened to 64 bits before the sign is turned, since the lowest int32_t has no positive
    // counterpart. The sign goes back on after the padding, so 87 gives "0087" and -44 gives
    // "-0044".
    std::string digits = std::to_string(year < 0 ? -static_cast<int64_t>(year) : year);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return year < 0 ? "-" + digits : digits;
}

// The year a person's line shows: four digits, after the mark of a
// qualified date ("abt. 1820", "bef. 1901") as the pages write it.
std::string yearOf(std::string_view date, std::string_view lang) {
    // A date that dateParse accepts gives the bare year. Otherwise readDate is tried, and its year
    // is used only when it carries a qualifier. An empty result means no year to show, and the
    // callers test for that.
    int32_t d = 0, m = 0, y = 0;
    if (dateParse(date, d, m, y)) return fourDigitYear(y);
    const std::optional<DateValue> v = readDate(date);
    if (!v || v->qualifier == DateQualifier::None) return {};
    return std::string(qualifierMark(v->qualifier, lang)) + " " + fourDigitYear(v->parts.year);
}

// Below the table's smallest size the smaller font is this part of the
// tree font's: about what one row of the table takes off.
constexpr double kSmallerFontPart = 0.8;

}  // namespace

TreeFont treeFont(int32_t fontSize) {
    // The check keeps the index inside the table; 1 picks the first row and 4 the last.
    if (fontSize < 1 || fontSize > 4) return kFallbackTreeFont;
    return kTreeFonts[fontSize - 1];
}

// The drawing reads this copy, so a later change to the settings shows only once it is copied into
// the options as well.
TreeViewOptions TreeViewOptions::fromSettings(const SettingsValues& s) {
    TreeViewOptions o;
    o.dates = s.ViewDates;
    o.familySurnames = s.ViewSurnames;
    o.descendentMark = s.ViewDescendentMark;
    o.mainLine = s.ViewMainLine;
    o.noSpouse = s.ViewNoSpouse;
    return o;
}

// Only references are kept, so all four objects must outlive the drawing.
TreeDrawing::TreeDrawing(TreeState& tree, const Tovel1& state, TreeView& view, Canvas& canvas)
    : t_(tree), s_(state), v_(view), c_(canvas) {}

// The spouse sits at indStart and the children follow it, so the count is cut to what the family
// record holds and to the entries left in the person table. With indStart three below
// kMaxPersonNodes, at most three children are drawn. The upper bound must not be negative, so
// indStart may not exceed kMaxPersonNodes.
int32_t TreeDrawing::childrenShown(int32_t f) const {
    const FamilyNode& fn = t_.family(f);
    const FamilyRecord& fr = s_.store.fam(fn.family);
    return std::clamp(fr.childCount, 0, std::min(fr.childIndexes.held(), TreeState::kMaxPersonNodes - fn.indStart));
}

// The marks are cleared first, so the replay at the end of paintTree() finds none.
void TreeDrawing::drawWholeTree() {
    v_.marks.clear();
    paintTree();
}

// The order is that of the layers: the clearing fill wipes everything, surnames blank out the
// connectors behind them and so need the families drawn before, and the marking boxes go on top.
// The arrow states are refreshed here because they depend on the top person and on the number of
// people in the tree.
void TreeDrawing::paintTree() {
    drawClearForm();
    drawPerson(1);
    drawFamilies(1);
    if (v_.options.dates) drawDates();
    if (v_.options.familySurnames) drawFamilyNames();
    v_.upArrowEnabled = s_.store.ind(t_.person(1).individual).parentFamilyIndex != 0;
    v_.downArrowEnabled = t_.treePersonCount != 1;
    replayMarks();
}

void TreeDrawing::replayMarks() {
    // The last mark of each box decides what shows.
    std::set<std::pair<int32_t, int32_t>> seen;
    std::vector<bool> shown(v_.marks.size());
    // Walking backwards, the first insertion of a person and family pair is its latest mark. After
    // draw (5,2), erase (5,2), draw (5,0), only the last is shown, because (5,0) is a different
    // box from (5,2). The index is tested before it is lowered, so the unsigned counter ends
    // properly at 0 and an empty list is skipped.
    for (size_t i = v_.marks.size(); i-- > 0;) {
        const TreeMark& m = v_.marks[i];
        shown[i] = seen.insert({m.person, m.family}).second && !m.erase;
    }
    c_.setLineStyle(LineStyle::Dotted);
    for (size_t i = 0; i < v_.marks.size(); ++i) {
        if (!shown[i]) continue;
        const TreeMark& m = v_.marks[i];
        if (m.person != 0) {
            const PersonNode& n = t_.person(m.person);
            c_.outlineRect(n.left, n.top, static_cast<double>(n.left) + n.width, static_cast<double>(n.top) + n.height,
                           kDrawBoxColour);
        }
        if (m.family != 0) {
            const FamilyNode& fn = t_.family(m.family);
            c_.outlineRect(fn.rowLeft, fn.lineTop, static_cast<double>(fn.rowLeft) + fn.rowWidth,
                           static_cast<double>(fn.lineTop) + fn.bandHeight, kDrawBoxColour);
        }
    }
    c_.setLineStyle(LineStyle::Solid);
}

// The rectangle is the whole area set by setTreeUnits(), so it covers the picture only while that
// scale is in force.
void TreeDrawing::drawClearForm() { c_.fillRect(-500, 0, 500, 1000, v_.background()); }

// Entry 1 is the top person, whose label also becomes the window's caption.
void TreeDrawing::drawPerson(int32_t p) {
    const PersonNode& n = t_.person(p);
    c_.drawText(n.left, n.top, n.label);
    if (p == 1) v_.caption = n.label;
}

// A start below 1 is raised to 1, and the end is held to the size of the family table.
void TreeDrawing::drawFamilies(int32_t first) {
    const int32_t last = std::min(t_.treeFamilyCount, TreeState::kMaxFamilyNodes);
    for (int32_t f = std::max(first, 1); f <= last; ++f) drawFamily(f);
}

void TreeDrawing::drawFamily(int32_t f) {
    const FamilyNode& fn = t_.family(f);
    const PersonNode& h = t_.person(fn.head);
    const int32_t s = fn.indStart;
    const double cx = roundUnits(h.width / 2.0 + h.left);
    if (!v_.options.noSpouse) {
        // In the smaller font, centred in the gap between the head's box and
        // the spouse's, clear of both names.
        auto saved = useSmallFont();
        const double gapMiddle = fn.lineTop + TreeLayoutMetrics::kSpouseDrop / 2 * t_.lineHeight;
        c_.drawText(cx - c_.textWidth("=") / 2, gapMiddle - 0.55 * c_.textHeight("="), "=");
        // The tree font must be back before the spouse and the children are drawn, since
        // drawPerson() uses whatever font is set.
        c_.setFont(saved.first, saved.second);
        drawPerson(s);
    }
    const int32_t n = childrenShown(f);
    for (int32_t i = s + 1; i <= s + n; ++i) {
        drawPerson(i);
        drawSpouseChildLine(s, i, f);
    }
}

// The connector goes down from the spouse to halfway, across, and down to the child, reaching a
// tenth of a line into both boxes. With a spouse at top 100 and height 20, a child at top 160 and
// a line height of 20, it starts at 118, turns at 140 and ends at 162.
void TreeDrawing::drawSpouseChildLine(int32_t s, int32_t c, int32_t f) {
    const PersonNode& sp = t_.person(s);
    const PersonNode& ch = t_.person(c);
    const double spouseBottom = static_cast<double>(sp.height) + sp.top;
    const double mid = roundUnits((ch.top - spouseBottom) / 2 + spouseBottom);
    const double sx = roundUnits(sp.width / 2.0 + sp.left);
    const double sy = roundUnits(spouseBottom - 0.1 * t_.lineHeight);
    const double cx = roundUnits(ch.width / 2.0 + ch.left);
    const double cy = roundUnits(ch.top + 0.1 * t_.lineHeight);
    // continuingChild counts the children from 1, as c - s does, so 0 thickens no connector. The
    // width is set back to 1 below, before anything else is drawn.
    if (v_.options.mainLine && c - s == t_.family(f).continuingChild) c_.setLineWidth(2);
    // Without the spouse drawn, the connector reaches up through its place to the head.
    if (v_.options.noSpouse) c_.line(sx, sy, sx, sy - t_.lineHeight, kTreeTextColour);
    c_.line(sx, sy, sx, mid, kTreeTextColour);
    c_.line(sx, mid, cx, mid, kTreeTextColour);
    c_.line(cx, mid, cx, cy, kTreeTextColour);
    c_.setLineWidth(1);

    if (!v_.options.descendentMark) return;
    const IndividualRecord& r = s_.store.ind(ch.individual);
    const int32_t families = r.spouseFamiliesInUse();
    // Spouse families are numbered from 1, and an index of 0 is skipped. One family with a child
    // is enough, and the return keeps the "+" from being written twice.
    for (int32_t k = 1; k <= families; ++k) {
        const int32_t fi = r.spouseFamilyIndexes[static_cast<size_t>(k)];
        if (fi != 0 && s_.store.fam(fi).childCount >= 1) {
            c_.drawText(ch.left - 1.1 * c_.textWidth("+"), ch.top, "+");
            return;
        }
    }
}

// The search starts at the second row because the first has no smaller neighbour. A tree font of
// 12 points gives the 9.75 row, while 6 points matches nothing here and becomes 4.8 points of the
// same font.
TreeFont smallerFont(const std::string& name, double points) {
    // The tree font's own row, found by the size it really got (a fallback
    // font has the size of its own row, not that of FontSize).
    for (size_t i = 1; i < std::size(kTreeFonts); ++i)
        if (std::fabs(points - kTreeFonts[i].points) < kSizeTolerance) return kTreeFonts[i - 1];
    // The smallest row, or a size outside the table: years as large as the
    // names would run into them and into the spouse's name below.
    return {name.c_str(), points * kSmallerFontPart, 0};
}

// The small font's name may point into the saved name, so the saved pair must stay alive until
// setFont() has been called. The step is taken from the font now set, so a second call without
// restoring would shrink the text again.
std::pair<std::string, double> TreeDrawing::useSmallFont() {
    std::pair<std::string, double> saved{c_.fontName(), c_.fontSize()};
    const TreeFont small = smallerFont(saved.first, saved.second);
    c_.setFont(small.name, small.points);
    return saved;
}

void TreeDrawing::drawDates() {
    auto saved = useSmallFont();
    // The top person belongs to no family block and is drawn here with family 0; the loop covers
    // the spouses and children.
    drawDatesPerson(1, 0);
    const int32_t last = std::min(t_.treeFamilyCount, TreeState::kMaxFamilyNodes);
    for (int32_t f = 1; f <= last; ++f) drawDatesFamily(f);
    c_.setFont(saved.first, saved.second);
}

void TreeDrawing::drawDatesFamily(int32_t f) {
    const int32_t s = t_.family(f).indStart;
    if (!v_.options.noSpouse) drawDatesPerson(s, f);
    const int32_t n = childrenShown(f);
    for (int32_t i = s + 1; i <= s + n; ++i) drawDatesPerson(i, f);
}

// Years sit a quarter of a line up into the bottom of the person's box. For people on the vertical
// line the middle is left free for the connector. Others get one centred span, where a missing
// year leaves its side empty, as in "1850-" or "-1910".
void TreeDrawing::drawDatesPerson(int32_t p, int32_t f) {
    const PersonNode& n = t_.person(p);
    const IndividualRecord& r = s_.store.ind(n.individual);
    const std::string b = yearOf(r.birthDate, v_.language);
    const std::string d = yearOf(r.deathDate, v_.language);
    c_.setTextColour(kDatesColour);
    const double cx = n.width / 2.0 + n.left;
    const double y = n.height + n.top - 0.25 * t_.lineHeight;
    const FamilyNode& fn = t_.family(f);
    // People on the chain's vertical line: birth left of it, death right of it.
    if (p == 1 || p == fn.indStart || p == fn.indStart + fn.continuingChild) {
        if (!b.empty()) c_.drawText(cx - c_.textWidth(b) - c_.textWidth(" ="), y, b);
        if (!d.empty()) c_.drawText(cx + c_.textWidth("= "), y, d);
    } else if (!b.empty() || !d.empty()) {
        const std::string span = b + "-" + d;
        c_.drawText(cx - c_.textWidth(span) / 2 - c_.textWidth("."), y, span);
    }
    c_.setTextColour(kTreeTextColour);
}

void TreeDrawing::measureDateRooms() {
    const int32_t persons = std::clamp(t_.treePersonCount, 0, TreeState::kMaxPersonNodes);
    // Old widths are cleared even when dates are off, so that years no longer shown take no room
    // in the next layout.
    for (int32_t p = 1; p <= persons; ++p) t_.person(p).room = 0;
    if (!v_.options.dates) return;
    auto saved = useSmallFont();
    // Which family's block each entry is in, for the people on the chain's line.
    const int32_t families = std::clamp(t_.treeFamilyCount, 0, TreeState::kMaxFamilyNodes);
    // One slot more than there are people, because entries are numbered from 1. The marked entries
    // are the ones drawDatesPerson() writes with birth and death on either side of the middle, and
    // the two tests must agree or the measured width will not fit the drawn text.
    std::vector<int32_t> chain(static_cast<size_t>(persons) + 1, 0);
    if (persons >= 1) chain[1] = 1;
    for (int32_t f = 1; f <= families; ++f) {
        const FamilyNode& fn = t_.family(f);
        for (int32_t p : {fn.indStart, fn.indStart + fn.continuingChild})
            if (p >= 1 && p <= persons) chain[static_cast<size_t>(p)] = 1;
    }
    for (int32_t p = 1; p <= persons; ++p) {
        const IndividualRecord& r = s_.store.ind(t_.person(p).individual);
        const std::string b = yearOf(r.birthDate, v_.language);
        const std::string d = yearOf(r.deathDate, v_.language);
        if (b.empty() && d.empty()) continue;
        double w = 0;
        // The box is centred, so both sides need the space of the wider one: halves of 30 and 40
        // units ask for 80, not 70.
        if (chain[static_cast<size_t>(p)]) {
            // Birth left of the middle, death right of it: twice the wider half.
            w = 2 * std::max(b.empty() ? 0 : c_.textWidth(b) + c_.textWidth(" ="),
                             d.empty() ? 0 : c_.textWidth("= ") + c_.textWidth(d));
        } else {
            // The dot's width on both sides covers the small shift to the left that
            // drawDatesPerson() gives the span.
            w = c_.textWidth(b + "-" + d) + 2 * c_.textWidth(".");
        }
        t_.person(p).room = roundUnits(w);
    }
    c_.setFont(saved.first, saved.second);
}

void TreeDrawing::drawFamilyNames() {
    auto saved = useSmallFont();
    const int32_t last = std::min(t_.treeFamilyCount, TreeState::kMaxFamilyNodes);
    for (int32_t f = 1; f <= last; ++f) drawFamilyOneName(f);
    c_.setFont(saved.first, saved.second);
}

void TreeDrawing::drawFamilyOneName(int32_t f) {
    const FamilyNode& fn = t_.family(f);
    // A family without children has no connector to write on, and the position below is taken from
    // the first child's entry.
    if (s_.store.fam(fn.family).childCount < 1) return;
    const int32_t s = fn.indStart;
    const IndividualRecord& head = s_.store.ind(t_.person(fn.head).individual);
    const IndividualRecord& spouse = s_.store.ind(t_.person(s).individual);
    std::string surname = "???";
    const IndividualRecord* man = isMale(head) ? &head : isMale(spouse) ? &spouse : nullptr;
    const std::string& cs = s_.store.CharacterSet;
    if (man) surname = nameDisplay(man->name, npSurname, s_.settings.SurnameStyle, s_.settings.SurnamePosn, cs);
    surname = upperCase(surname, charModeOf(surname, cs));

    const double th = c_.textHeight(surname);
    const double tw = c_.textWidth(surname);
    const PersonNode& sp = t_.person(s);
    // The name hangs a little below the middle between the tops of the spouse and the first child.
    // With tops at 100 and 160 and a text height of 10, it starts at 132.
    const double y = roundUnits((t_.person(s + 1).top - sp.top) / 2.0 + 0.2 * th + sp.top);
    const double x = roundUnits((sp.width - tw) / 2 + sp.left);
    // The connectors run behind the name, not through it.
    c_.fillRect(x, y, x + tw, y + th, v_.background());
    c_.setTextColour(kDatesColour);
    c_.drawText(x, y, surname);
    c_.setTextColour(kTreeTextColour);
}

void TreeDrawing::drawBox(int32_t p, int32_t f, bool erase) {
    const Rgb colour = erase ? kEraseBoxColour : kDrawBoxColour;
    c_.setLineStyle(LineStyle::Dotted);
    if (p != 0) {
        const PersonNode& n = t_.person(p);
        c_.outlineRect(n.left, n.top, static_cast<double>(n.left) + n.width, static_cast<double>(n.top) + n.height,
                       colour);
        // Written after the outline, so the label lies over the dotted line.
        c_.drawText(n.left, n.top, n.label);
    }
    if (f != 0) {
        const FamilyNode& fn = t_.family(f);
        c_.outlineRect(fn.rowLeft, fn.lineTop, static_cast<double>(fn.rowLeft) + fn.rowWidth,
                       static_cast<double>(fn.lineTop) + fn.bandHeight, colour);
    }
    c_.setLineStyle(LineStyle::Solid);
    // Erasures are recorded too, because replayMarks() needs them to cancel an earlier box of the
    // same person and family.
    v_.marks.push_back({p, f, erase});
}

// The result depends on the font now set, so this must run with the tree font and not with the
// small one.
void TreeDrawing::measureLineHeight() { t_.lineHeight = roundUnits(c_.textHeight("Xelbo")); }

void TreeDrawing::setFontSize() {
    const TreeFont wanted = treeFont(s_.settings.FontSize);
    c_.setFont(wanted.name, wanted.points);
    // The canvas may give another size than the one asked for, so the gap follows the size it
    // reports. If 12 points were asked for and 9.75 came back, the gap is 100, not 125.
    const double got = c_.fontSize();
    bool matched = false;
    for (const TreeFont& row : kTreeFonts) {
        if (std::fabs(got - row.points) < kSizeTolerance) {
            t_.generationGap = row.generationGap;
            matched = true;
            break;
        }
    }
    if (!matched) {
        c_.setFont(kFallbackTreeFont.name, kFallbackTreeFont.points);
        t_.generationGap = kFallbackTreeFont.generationGap;
    }
    // Each step feeds the next: the line height and date widths must belong to the new font before
    // the layout uses them, and the drawing needs the finished layout. The repaint also drops the
    // marking boxes.
    measureLineHeight();
    measureDateRooms();
    layoutManager(t_, s_.store, c_);
    drawWholeTree();
}

void setTreeUnits(Canvas& canvas) { canvas.setScale(-500, 0, 500, 1000); }

// The options come first because measuring the dates reads them, and the scale comes before any
// text is measured. setFontSize() settles the font, gap and line height. Once prepareTree() has
// run for the individual, the date widths and the layout are worked out again, as those made
// before it do not fit the new entries.
void showFirstPicture(TreeState& tree, Tovel1& state, TreeView& view, Canvas& canvas, int32_t individual) {
    view.options = TreeViewOptions::fromSettings(state.settings);
    setTreeUnits(canvas);
    TreeDrawing drawing(tree, state, view, canvas);
    drawing.setFontSize();
    prepareTree(tree, state, individual, false);
    drawing.measureDateRooms();
    layoutManager(tree, state.store, canvas);
    drawing.drawWholeTree();
}

}  // namespace tovel
