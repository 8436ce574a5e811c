// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "relationship/Relationship.h"
#include "session/KeyCodes.h"
#include "session/MessageSink.h"
#include "session/Requests.h"
#include "session/Tovel1.h"
#include "tree/TreeDrawing.h"
#include "tree/TreeState.h"

namespace tovel {

// The tree window's drawing area as it is first shown, and its toolbar, in
// twips; the tree units are laid over this area (the toolbar covers its top).
// tovel-cli draws its picture on the same area.
inline constexpr int kTreeAreaWidthTwips = 15000;
inline constexpr int kTreeAreaHeightTwips = 10500;
inline constexpr int kTreeToolbarHeightTwips = 420;

// The family entry whose block (spouse and children) holds person entry p;
// 0 for the top person and for entries outside every block.
int32_t blockFamily(const TreeState& t, int32_t p);

// What a right click at a point selects (personHit, familyHit): the person
// hit, and the family of its block (a box sticking out of its family's row still belongs to the family);
// the band hit when no person or no block holds the point. 0 for none.
struct TreeHit {
    int32_t person = 0;
    int32_t family = 0;
};
TreeHit treeHit(const TreeState& t, double x, double y);

// Enabled states of the popup menu's items.
struct PopUpMenu {
    bool mnuShowDesEldest = false;
    bool mnuShowDesMostDes = false;
    bool mnuShowParents = false;
    bool mnuSetTop = false;
    bool mnuNextSpouse = false;
    bool mnuFindRel = false;
    bool mnuCountDes = false;
    bool mnuCreateHTML = false;
    bool mnuTriangle = false;
    bool operator==(const PopUpMenu&) const = default;
};

// The popup menu for person entry p of family entry f. Every item acts on
// the person, so with no person (a click on a band between the boxes)
// every item is disabled.
PopUpMenu setPopUpMenu(const TreeState& t, const RecordStore& store, int32_t p, int32_t f);

// One line of the descendant chart, in tree units.
struct ChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const ChartLine&) const = default;
};

// The descendant chart ("triangle") of person entry p: for each child of
// its first spouse family (up to 20), a line from the top of the window to
// the child's place and a triangle below it, as deep as the generations
// below the child and as wide as its share of all descendants. Children
// without descendants (all of them, at worst) hang flat and without width.
std::vector<ChartLine> descendantChart(const TreeState& t, RecordStore& store, int32_t p);

// The tree's toolbar buttons, and the button of a key ("Open" ... "DownArrow").
enum class TreeButton { Open, Save, Fonts, Find, GoBack, UpArrow, DownArrow };
[[nodiscard]] std::optional<TreeButton> treeButtonNamed(std::string_view key);

// What the tree commands ask of the window that shows them. Every call has a
// default that does nothing, so tests listen only to what they need.
class TreeWindow {
public:
    virtual ~TreeWindow() = default;
    // The picture is to be painted again (paint() tells what it shows).
    virtual void pictureChanged() {}
    // The caption, the toolbar's enabled states, the View and Font checks or
    // the "Find relationship" item changed.
    virtual void stateChanged() {}
    virtual void showPopupMenu(const PopUpMenu& /*menu*/) {}
    // The record browser, loading the request.
    virtual void showBrowser(const BrowserRequest& /*request*/) {}
    virtual void showFind() {}
    // The text viewer with a text under its title.
    virtual void showText(const std::string& /*title*/, const std::string& /*text*/) {}
    // The code of the language the window speaks ("en", "de", "fr"), for
    // the texts the core builds in it.
    virtual std::string language() const { return "en"; }
    // The options dialog, returning when it is closed.
    virtual void showOptions() {}
    // Where "Create HTML" writes its page: the user's choice, starting from
    // `suggested` (an absolute path); nothing when the user cancelled.
    virtual std::optional<std::string> choosePagePath(const std::string& suggested) { return suggested; }
    // The user asked to see a page just written (an absolute path) in the web browser.
    virtual void openPage(const std::string& /*path*/) {}
    virtual void closeWindow() {}
};

// The tree window without its window: the tables, what is drawn, and every
// command of its menus, toolbar, keys and mouse. The window owns one and
// shows what paint() draws; tests and tovel-cli drive the same object.
// The canvas is the window's own: its font and scale are the window's; the
// commands measure text with it and may draw on it.
class TreeCommands {
public:
    static constexpr int kShiftMask = keys::kShiftMask;
    static constexpr int kCtrlMask = keys::kCtrlMask;

    TreeCommands(Tovel1& state, MessageSink& sink, Canvas& canvas, TreeWindow* window = nullptr);

    // The first showing of the window: the View and Font checks from the
    // settings, the font, the tree units and the most-descendants line below
    // CurrentIndividual. toolbarHeight is the toolbar's height in tree units.
    void firstShowing(double toolbarHeight);
    bool shown() const { return shown_; }

    // Paints what the window shows (the tree with its marking boxes, or the
    // descendant chart) on a canvas in the window canvas's font and scale.
    void paint(Canvas& canvas);

    void Form_MouseDown(int button, int shift, double x, double y);
    // True when the key table acts on the key, so the window keeps it from its controls.
    bool Form_KeyDown(int keyCode, int shift);
    void Toolbar1_ButtonClick(TreeButton button);
    // By the button's key, as the toolbar names it; an unknown key does nothing.
    void Toolbar1_ButtonClick(std::string_view key);
    // GoBack, UpArrow or DownArrow; the other buttons do nothing here.
    void arrowClick(TreeButton arrow);

    void mnuShowDesEldest_Click();
    void mnuShowDesMostDes_Click();
    void mnuNextSpouse_Click();
    void mnuCountDes_Click();
    void mnuTriangle_Click();
    void mnuFindRel_Click();
    // Writes the descendants page of the selected person where the window
    // chooses, offering tovel.htm in the folder the last page went to, or
    // else in the GEDCOM file's; says where, and offers to open it.
    void mnuCreateHTML_Click();
    // Re-rooting and the saved view (TreeRerootCommands.cpp). The view of
    // the open file is in treeViewFolder(); saving says where.
    void mnuShowParents_Click();
    void mnuSetTop_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();

    void mnuViewDates_Click();
    void mnuViewFamilySurnames_Click();
    void mnuViewDescendentMark_Click();
    void mnuViewBloodLine_Click();
    void mnuViewNoSpouse_Click();
    void mnuViewOptions_Click();
    void mnuFontsSize_Click(int32_t index);
    void mnuFileExit_Click();
    // The name settings may have changed since the labels were made (the
    // options dialog, from this window or another): the labels are made
    // again, and the tree laid out and drawn anew. True when they had.
    bool settingsChanged();

    void drawWholeTree();
    void setFontSize();

    // Enabled states of the toolbar buttons that change.
    bool goBackEnabled() const { return tree_.GoBackAvailable; }
    bool upArrowEnabled() const { return view_.upArrowEnabled; }
    bool downArrowEnabled() const { return view_.downArrowEnabled; }
    // The Font menu item checked ("Largest" 0 to "Small" 3); none when outside.
    int32_t fontItemChecked() const { return fontMenuIndex(state_.settings.FontSize); }
    const std::string& caption() const { return view_.caption; }
    const FindRelationshipItem& findRelItem() const { return findRel_; }
    bool chartShown() const { return chartShown_; }

    TreeState& tree() { return tree_; }
    const TreeState& tree() const { return tree_; }
    const Tovel1& state() const { return state_; }
    // The life years of the person entry p (1-based), as written after a
    // name, e.g. "(b.1850  d.1910)"; empty when the file gives none.
    std::string lifeYears(int32_t p) const;
    TreeView& view() { return view_; }
    const TreeView& view() const { return view_; }

private:
    // The selected person entry when it is one in use, else 0.
    int32_t selectedInUse() const;
    void showDescendants(bool eldest);
    void toggleView(bool TreeViewOptions::*option, bool SettingsValues::*setting);
    void markBox(int32_t p, int32_t f, bool erase);
    void layoutAndDraw();
    void savePrevious();
    std::pair<int32_t, int32_t> nameSettings() const;

    Tovel1& state_;
    MessageSink& sink_;
    Canvas& canvas_;
    TreeWindow* window_;
    TreeWindow noWindow_;

    TreeState tree_;
    TreeView view_;
    FindRelationshipItem findRel_;
    bool shown_ = false;
    bool chartShown_ = false;
    // SurnameStyle and SurnamePosn the labels were made with.
    std::pair<int32_t, int32_t> labelsMadeFor_;
    std::vector<ChartLine> chart_;
};

}  // namespace tovel
