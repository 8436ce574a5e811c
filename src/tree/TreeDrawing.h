// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/Canvas.h"
#include "session/Tovel1.h"
#include "tree/TreeLayout.h"
#include "tree/TreeState.h"

namespace tovel {

// Colours of the picture (entries of the classic 16-colour palette).
inline constexpr Rgb kTreeTextColour{0, 0, 0};         // names, "=", "+", lines: the window's text colour
inline constexpr Rgb kGreyBackground{192, 192, 192};   // entry 7, BackColour on
inline constexpr Rgb kWhiteBackground{255, 255, 255};  // entry 15, BackColour off
inline constexpr Rgb kDatesColour{0, 128, 128};        // entry 3: years and family surnames
inline constexpr Rgb kDrawBoxColour{0, 0, 128};        // entry 1: a marking box drawn
inline constexpr Rgb kEraseBoxColour{192, 192, 192};   // entry 7: a marking box erased

// One row of the font table, chosen by the FontSize setting (1 to 4).
struct TreeFont {
    const char* name;
    double points;
    int32_t generationGap;
};
// The font of a FontSize value; values outside 1 to 4 give the fallback.
TreeFont treeFont(int32_t fontSize);
inline constexpr TreeFont kFallbackTreeFont{"Arial", 8.25, 80};
// The font of years, the "=" and family surnames under a tree font of that
// name and size as the canvas really set it: the table's next smaller row,
// or below the smallest row (and off the table) a smaller size of the same
// font. The name points into `name`.
TreeFont smallerFont(const std::string& name, double points);
// Index of the Font menu item ("Largest" 0 to "Small" 3) of a FontSize value.
inline int32_t fontMenuIndex(int32_t fontSize) { return 4 - fontSize; }

// The View menu's checks, which the drawing reads (not the settings).
struct TreeViewOptions {
    bool dates = false;
    bool familySurnames = false;
    bool descendentMark = false;
    bool mainLine = false;
    bool noSpouse = false;
    static TreeViewOptions fromSettings(const SettingsValues& s);
};

// A dotted marking box drawn by Ctrl (+Shift) and a click: around a person
// entry, a family band, or both (0 for none).
struct TreeMark {
    int32_t person = 0;
    int32_t family = 0;
    bool erase = false;
};

// What one tree window shows besides the tables: its View checks, its
// background (chosen from BackColour when the window is made), the marking
// boxes drawn since the picture was last repainted, and what a repaint tells
// the window: its caption and the enabled state of the arrow buttons.
struct TreeView {
    TreeViewOptions options;
    bool greyBackground = false;
    std::vector<TreeMark> marks;
    std::string caption;
    // The language of the marks of qualified years ("abt. 1820", "um 1820").
    std::string language = "en";
    bool upArrowEnabled = false;
    bool downArrowEnabled = false;

    Rgb background() const { return greyBackground ? kGreyBackground : kWhiteBackground; }
};

// Paints the laid-out tables of a tree window on a canvas. Cheap to make:
// the window makes one around its canvas whenever it draws.
class TreeDrawing {
public:
    TreeDrawing(TreeState& tree, const Tovel1& state, TreeView& view, Canvas& canvas);

    // Repaints the whole picture from the tables; the marking boxes are gone.
    void drawWholeTree();
    // The same picture with the marking boxes drawn since, in their order: for
    // a window that must paint again what it showed, and for printing.
    void paintTree();

    void drawClearForm();
    void drawPerson(int32_t p);
    void drawFamilies(int32_t first);
    void drawFamily(int32_t f);
    void drawSpouseChildLine(int32_t s, int32_t c, int32_t f);
    void drawDates();
    void drawDatesFamily(int32_t f);
    void drawDatesPerson(int32_t p, int32_t f);
    void drawFamilyNames();
    void drawFamilyOneName(int32_t f);
    // drawn, or erased in the background's grey; the box is remembered.
    void drawBox(int32_t p, int32_t f, bool erase);
    // The marks again on a picture painted afresh: each box as it was last
    // left (an erased one not at all), the labels as the picture has them,
    // so that nothing thickens or greys with each repaint. The list keeps
    // every mark.
    void replayMarks();
    // With Dates on, the width each person's date line takes, so that the
    // layout keeps neighbours' years apart; none without.
    void measureDateRooms();

    // Applies the FontSize setting: the tree font, generationGap from the
    // size the font really got (or Arial 8.25 and 80 when it got another),
    // lineHeight, then layout and a repaint.
    void setFontSize();
    // lineHeight from the current font: the height of "Xelbo", rounded.
    void measureLineHeight();

private:
    // Switches to the font of dates and family surnames; gives back the font
    // to restore, as name and size.
    std::pair<std::string, double> useSmallFont();
    int32_t childrenShown(int32_t f) const;

    TreeState& t_;
    const Tovel1& s_;
    TreeView& v_;
    Canvas& c_;
};

// The tree units of the window: x -500..500 across, y 0..1000 down.
void setTreeUnits(Canvas& canvas);

// The first picture of a new tree window: the View checks from the settings,
// tree units, the font (setFontSize), then the most-descendants line below
// `individual`, laid out and drawn. The window sets toolbarHeight (in tree
// units) first and clears GoBackAvailable.
void showFirstPicture(TreeState& tree, Tovel1& state, TreeView& view, Canvas& canvas, int32_t individual);

}  // namespace tovel
