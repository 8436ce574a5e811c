// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartDrawing.h"

#include <cmath>
#include <numbers>

#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

constexpr Rgb kLineColour{96, 96, 96};
constexpr Rgb kBoxOutline{60, 60, 60};
constexpr Rgb kTextColour{0, 0, 0};
constexpr Rgb kYearsColour{80, 80, 80};
constexpr Rgb kReferenceFill{236, 236, 236};
constexpr Rgb kPartnerFill{250, 246, 232};
constexpr Rgb kPersonFill{255, 236, 200};
// By generation, from the person outwards, and the four grandparents' lines.
constexpr Rgb kGenerationFills[] = {{255, 236, 200}, {214, 234, 248}, {213, 245, 227}, {252, 228, 236},
                                    {232, 222, 248}, {255, 249, 196}, {224, 242, 241}};
// Indexed by boxFill with 0 to 3, standing for Ahnentafel places 4 to 7: father's father, father's
// mother, mother's father, mother's mother.
constexpr Rgb kGrandparentFills[] = {{187, 222, 251}, {200, 230, 201}, {255, 224, 178}, {248, 187, 208}};
constexpr const char* kChartFont = "Sans Serif";

// Gives an empty string when the date can't be read or has no year; lifeYears relies on that to
// tell which of the two years it has.
std::string yearText(const std::string& date, std::string_view lang) {
    const std::optional<DateValue> v = readDate(date);
    if (!v || v->parts.year == 0) return {};
    const std::string mark = qualifierMark(v->qualifier, lang);
    return (mark.empty() ? "" : mark + " ") + std::to_string(v->parts.year);
}

// The order of the tests matters: a reference box keeps its own fill whatever its generation, and
// a partner is told apart before the generation colours apply.
Rgb boxFill(const Chart& chart, const ChartBox& b) {
    if (b.reference) return kReferenceFill;
    if (b.partner) return kPartnerFill;
    if (b.generation == 0) return kPersonFill;
    if (chart.kind == ChartKind::Fan && chart.options.fanColours == FanColours::ByGrandparent && b.generation >= 2)
        return kGrandparentFills[(b.position >> (b.generation - 2)) & 3];
    constexpr size_t n = std::size(kGenerationFills);
    // Descendants count negative, so -2 shares the colour of 2. The palette repeats after seven
    // generations: generation 8 takes entry 1.
    return kGenerationFills[static_cast<size_t>(std::abs(b.generation)) % n];
}

// A text cut to the width, with an ellipsis where it was cut.
std::string fitted(const Canvas& c, const std::string& text, double width) {
    // Measured in the canvas's current font, so the font has to be set before this is called.
    if (c.textWidth(text) <= width) return text;
    std::string t = text;
    while (!t.empty() && c.textWidth(t + "...") > width) {
        t.pop_back();
        // Never half a UTF-8 sequence.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
        if (!t.empty() && static_cast<unsigned char>(t.back()) >= 0xC0) t.pop_back();
    }
    // Where not even one character fits beside the dots the result is empty, not a lone ellipsis.
    // A negative width ends here too.
    return t.empty() ? t : t + "...";
}

// The fan's centre isn't stored: it is half of countsX both across and down. Changing how the
// layout sets countsX for a fan therefore moves the rings as well as the column of counts.
ChartPoint centreOf(const Chart& chart) { return {chart.countsX / 2, chart.countsX / 2}; }

// The sine is subtracted because y grows downwards on the canvas while the angles run
// counter-clockwise: 90 degrees lands straight above the centre.
ChartPoint polar(ChartPoint c, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

void paintFan(Canvas& c, const Chart& chart, const Tovel1& state) {
    const ChartPoint centre = centreOf(chart);
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        Canvas::Points points;
        const double span = b.h - b.w;
        // About one chord to every 3 degrees, so a span of 180 gets 60; a narrow segment still
        // gets 2.
        const int steps = std::max(2, static_cast<int>(span / 3));
        for (int i = 0; i <= steps; ++i) {
            const ChartPoint p = polar(centre, b.y, b.w + span * i / steps);
            points.emplace_back(p.x, p.y);
        }
        // The inner arc is walked backwards so that the outline goes round the segment once
        // without crossing itself. With an inner radius of 0 the loop adds nothing, and the centre
        // point closes the wedge instead.
        for (int i = steps; i >= 0 && b.x > 0; --i) {
            const ChartPoint p = polar(centre, b.x, b.w + span * i / steps);
            points.emplace_back(p.x, p.y);
        }
        if (b.x == 0) points.emplace_back(centre.x, centre.y);
        c.fillPolygon(points, boxFill(chart, b), kBoxOutline);
        // A name reads along its segment where the segment is narrow, across
        // the ring where it is wide.
        const double mid = (b.w + b.h) / 2;
        // The segment's length halfway through its ring, which decides how the name runs. A span
        // of 45 degrees between radii 90 and 180 gives about 106, enough to write across; 22.5
        // degrees between 180 and 270 gives about 88, so the name is written radially. Below the
        // text's height no name is drawn.
        const double arc = span * std::numbers::pi / 180 * (b.x + b.y) / 2;
        const ChartPoint at =
            b.generation == 0 ? ChartPoint{centre.x, centre.y - b.y / 2} : polar(centre, (b.x + b.y) / 2, mid);
        const std::string text = b.reference ? referenceText(chart, n) : chartName(state, b.person);
        c.setTextColour(kTextColour);
        if (b.generation == 0 || arc >= kFanRing) {
            // At the top of the fan, where mid is 90, the text is level, and it tilts with the
            // ring to either side.
            const double turn = b.generation == 0 ? 0 : mid - 90;
            c.drawTextTurned(at.x, at.y, turn, fitted(c, text, std::min(arc, kChartBoxWidth)));
        } else if (arc >= c.textHeight(text)) {
            // Radial text, kept upright on the left half.
            const double turn = mid > 90 && mid < 270 ? mid - 180 : mid;
            c.drawTextTurned(at.x, at.y, turn, fitted(c, text, kFanRing - 6));
        }
    }
}

void paintBoxes(Canvas& c, const Chart& chart, const Tovel1& state, const ChartPictures* pictures) {
    // The lines first, from the middle of one box's side to the other's.
    const bool across = chart.kind == ChartKind::Ancestors;
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        // Boxes are numbered from 1, so a from of 0 must not reach chart.box, which would index
        // before the first element.
        if (b.from == 0) continue;
        const ChartBox& f = chart.box(b.from);
        if (b.partner) {
            c.line(f.x + f.w, f.y + f.h / 2, b.x, b.y + b.h / 2, kLineColour);
        } else if (across) {
            // The elbow lies halfway across the gap: with one box ending at 200 and the next
            // starting at 230, it is at 215.
            const double mx = (f.x + f.w + b.x) / 2;
            c.line(f.x + f.w, f.y + f.h / 2, mx, f.y + f.h / 2, kLineColour);
            c.line(mx, f.y + f.h / 2, mx, b.y + b.h / 2, kLineColour);
            c.line(mx, b.y + b.h / 2, b.x, b.y + b.h / 2, kLineColour);
        } else {
            // Vertical charts: the upper box's bottom to the lower one's top.
            const ChartBox& upper = b.y < f.y ? b : f;
            const ChartBox& lower = b.y < f.y ? f : b;
            const double ux = upper.x + upper.w / 2, lx = lower.x + lower.w / 2;
            const double my = (upper.y + upper.h + lower.y) / 2;
            c.line(ux, upper.y + upper.h, ux, my, kLineColour);
            c.line(ux, my, lx, my, kLineColour);
            c.line(lx, my, lx, lower.y, kLineColour);
        }
    }
    // Gathered before any box is drawn, since a first box must know whether some reference points
    // to it. The extra element lets box numbers index it directly.
    std::vector<bool> referred(static_cast<size_t>(chart.boxCount()) + 1, false);
    for (const ChartBox& b : chart.boxes)
        if (b.reference) referred[static_cast<size_t>(b.reference)] = true;
    const double pad = 4;
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        c.fillRect(b.x, b.y, b.x + b.w, b.y + b.h, boxFill(chart, b));
        c.outlineRect(b.x, b.y, b.x + b.w, b.y + b.h, kBoxOutline);
        c.setTextColour(kTextColour);
        if (b.reference) {
            const std::string t = referenceText(chart, n);
            c.drawText(b.x + (b.w - c.textWidth(t)) / 2, b.y + (b.h - c.textHeight(t)) / 2, t);
            continue;
        }
        std::string number;
        // A box that is referred to shows its number even with the Ahnentafel option off, or "see
        // 12" would lead nowhere. Both texts take the number from boxNumber, so they agree.
        if (referred[static_cast<size_t>(n)] ||
            (chart.options.ahnentafel && b.generation >= 0 && !b.partner && chart.kind != ChartKind::Relationship))
            number = std::to_string(boxNumber(chart, n));
        const double numberWidth = number.empty() ? 0 : c.textWidth(number) + pad;
        // The thumbnail stands at the box's left, the words after it.
        const ChartPicture* picture = pictures && chartShowsPictures(chart) ? pictures->of(b.person) : nullptr;
        double left = b.x + pad;
        if (picture) {
            // In a box 40 high the picture is 36 square, inset by 2, and the words start 40 from
            // the box's left edge.
            const double side = b.h - pad;
            c.drawImage(b.x + pad / 2, b.y + pad / 2, b.x + pad / 2 + side, b.y + pad / 2 + side, picture->bytes,
                        picture->crop ? &*picture->crop : nullptr);
            left += side;
        }
        const double room = b.x + b.w - pad - left;
        // Only the name gives up room for the number, which shares its line; the years below may
        // use the full width.
        c.drawText(left, b.y + pad / 2, fitted(c, chartName(state, b.person), room - numberWidth));
        if (!number.empty()) c.drawText(b.x + b.w - pad - c.textWidth(number), b.y + pad / 2, number);
        c.setTextColour(kYearsColour);
        const std::string years = lifeYears(state, b.person, chart.options.language);
        c.drawText(left, b.y + b.h / 2 + pad / 2, fitted(c, years, room));
    }
}

}  // namespace

std::string chartName(const Tovel1& state, int32_t person) {
    return nameDisplay(state.store.ind(person).name, npAllGiven | npSurname, state.settings.SurnameStyle,
                       state.settings.SurnamePosn, state.store.CharacterSet);
}

std::string lifeYears(const Tovel1& state, int32_t person, std::string_view lang) {
    const IndividualRecord& r = state.store.ind(person);
    const std::string b = yearText(r.birthDate.str(), lang), d = yearText(r.deathDate.str(), lang);
    if (!b.empty() && !d.empty()) return b + "\xe2\x80\x93" + d;
    // Plain letters, as the years are: the box's words are shown in the
    // file's character set, in which a sign such as the dagger may not exist.
    const bool german = lang == "de", french = lang == "fr";
    if (!b.empty()) return (german ? "geb. " : french ? "n. " : "b. ") + b;
    if (!d.empty()) return (german ? "gest. " : "d. ") + d;
    return {};
}

// Ancestors and the person go by their Ahnentafel place; descendants, partners and relationship
// boxes go by their place in the chart's list of boxes.
int64_t boxNumber(const Chart& chart, int32_t box) {
    const ChartBox& b = chart.box(box);
    const bool ancestors = chart.kind != ChartKind::Relationship && b.generation >= 0 && !b.partner;
    return ancestors ? b.position : box;
}

std::string referenceText(const Chart& chart, int32_t box) {
    const int32_t first = chart.box(box).reference;
    return first ? "see " + std::to_string(boxNumber(chart, first)) : std::string();
}

// The font is set first because the painters and the captions below measure text with it. The text
// colour is set again after the painters, as paintBoxes can leave the colour of the years behind.
void paintChart(Canvas& c, const Chart& chart, const Tovel1& state, const ChartPictures* pictures) {
    c.setFont(kChartFont, 9);
    c.setLineWidth(1);
    c.setLineStyle(LineStyle::Solid);
    if (chart.kind == ChartKind::Fan)
        paintFan(c, chart, state);
    else
        paintBoxes(c, chart, state, pictures);
    // The distinct counts along the top (the fan's under its half circle),
    // and each relationship line's words above its ancestor.
    c.setTextColour(kTextColour);
    for (const GenerationCount& g : chart.counts) {
        // The first generation with nobody in it ends the list.
        if (g.distinct == 0) break;
        const std::string t = "generation " + std::to_string(g.generation) + ": " + std::to_string(g.distinct) +
                              " of " + std::to_string(g.places) + " distinct";
        // A countsX of 0 marks the pedigree, where generation 1 is written at 20 + 210 = 230;
        // otherwise the counts are stacked in one column.
        if (chart.countsX == 0)
            c.drawText(kChartMargin + g.generation * (kChartBoxWidth + kChartGapX), kChartMargin, t);
        else
            c.drawText(chart.countsX, kChartMargin + (g.generation - 1) * c.textHeight(t) * 1.3, t);
    }
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        // Within a relationship line only the common ancestor hangs from nothing, so each line is
        // captioned once.
        if (chart.kind != ChartKind::Relationship || b.from != 0 || b.line == 0) continue;
        const std::string& words = chart.lineWords[static_cast<size_t>(b.line - 1)];
        const std::string t = "line " + std::to_string(b.line) + (words.empty() ? "" : ": " + words);
        c.drawText(b.x + (b.w - c.textWidth(t)) / 2, b.y - c.textHeight(t) - 2, t);
    }
    if (chart.kind == ChartKind::Relationship && chart.lineWords.empty() && chart.boxCount() == 2)
        c.drawText(kChartMargin, kChartMargin / 2, "No common ancestor");
}

}  // namespace tovel
